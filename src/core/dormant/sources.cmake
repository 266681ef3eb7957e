# The dormant facilities of the application core (resource update, downloads, encrypted store)
# need libcurl, zlib, minizip and OpenSSL's cipher library.
find_package(CURL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(PkgConfig REQUIRED)
pkg_check_modules(QUESSEL_MINIZIP REQUIRED IMPORTED_TARGET GLOBAL minizip)
list(APPEND QUESSEL_GAME_LIBS CURL::libcurl ZLIB::ZLIB OpenSSL::Crypto PkgConfig::QUESSEL_MINIZIP)
