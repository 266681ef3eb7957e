# The dormant network stack: socket client, stream cipher, message streams, reply records and the
# curl plumbing. They need nothing of the game, so they form a library of their own that the game
# links; the socket client's tests (also run under ThreadSanitizer) build only this.
# The session and the HTTP components stay in the game library.
find_package(CURL REQUIRED)
find_package(Protobuf REQUIRED)

set(QUESSEL_SERVICES_NET_SOURCES
  NetTcpClient.cpp
  RC4.cpp
  Crypto.cpp
  MsgStream.cpp
  HttpReplyRecord.cpp
  CurlGlobal.cpp
  WebRequest.cpp
)
list(TRANSFORM QUESSEL_SERVICES_NET_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
list(REMOVE_ITEM QUESSEL_GAME_SOURCES ${QUESSEL_SERVICES_NET_SOURCES})

add_library(quessel_services_net ${QUESSEL_SERVICES_NET_SOURCES})
target_include_directories(quessel_services_net PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(quessel_services_net PUBLIC engine_core CURL::libcurl protobuf::libprotobuf Threads::Threads)

list(APPEND QUESSEL_GAME_LIBS quessel_services_net)
