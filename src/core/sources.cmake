# The core's HTTP helper (GlobalFunction::httpRequest) runs on libcurl.
find_package(CURL REQUIRED)
list(APPEND QUESSEL_GAME_LIBS CURL::libcurl)
