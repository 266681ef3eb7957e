# The configuration schemas: C++ types generated from the Thrift IDL at build time, and the
# Thrift runtime they read and write with. Included by src/CMakeLists.txt.
find_program(QUESSEL_THRIFT_COMPILER thrift REQUIRED)
find_path(QUESSEL_THRIFT_INCLUDE_DIR thrift/Thrift.h REQUIRED)
quessel_find_thrift_library()

set(QUESSEL_CONFIG_IDL_DIR ${CMAKE_CURRENT_LIST_DIR})
set(QUESSEL_CONFIG_GEN_DIR ${PROJECT_BINARY_DIR}/generated/data/config)
file(MAKE_DIRECTORY ${QUESSEL_CONFIG_GEN_DIR})

set(quessel_config_idls GameConfig SkillBaseConfig SkillBaseConfigTable)
foreach(idl IN LISTS quessel_config_idls)
  set(idl_deps ${QUESSEL_CONFIG_IDL_DIR}/${idl}.thrift)
  if(idl STREQUAL "SkillBaseConfigTable")
    list(APPEND idl_deps ${QUESSEL_CONFIG_IDL_DIR}/SkillBaseConfig.thrift)
  endif()
  # Generated as templates: a record reads through the concrete protocol it is given (the
  # bounded one of ThriftSerialize), with direct calls instead of a virtual call per field. And
  # movable: a list that grows as its records are read moves them, not copies, when it grows.
  add_custom_command(
    OUTPUT ${QUESSEL_CONFIG_GEN_DIR}/${idl}_types.cpp ${QUESSEL_CONFIG_GEN_DIR}/${idl}_types.h
           ${QUESSEL_CONFIG_GEN_DIR}/${idl}_types.tcc
    COMMAND ${QUESSEL_THRIFT_COMPILER} --gen cpp:templates,moveable_types -I ${QUESSEL_CONFIG_IDL_DIR}
            -out ${QUESSEL_CONFIG_GEN_DIR} ${QUESSEL_CONFIG_IDL_DIR}/${idl}.thrift
    COMMAND ${CMAKE_COMMAND} -DFILE=${QUESSEL_CONFIG_GEN_DIR}/${idl}_types.tcc
            -P ${QUESSEL_CONFIG_IDL_DIR}/GrowingListReads.cmake
    DEPENDS ${idl_deps} ${QUESSEL_CONFIG_IDL_DIR}/GrowingListReads.cmake
    COMMENT "Generating the ${idl} configuration types"
    VERBATIM)
  list(APPEND QUESSEL_GAME_SOURCES ${QUESSEL_CONFIG_GEN_DIR}/${idl}_types.cpp)
endforeach()

# Users include the generated headers as "data/config/GameConfig_types.h".
add_library(quessel_config_thrift INTERFACE)
target_include_directories(quessel_config_thrift SYSTEM INTERFACE ${PROJECT_BINARY_DIR}/generated)
if(NOT QUESSEL_THRIFT_INCLUDE_DIR IN_LIST CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
  target_include_directories(quessel_config_thrift SYSTEM INTERFACE ${QUESSEL_THRIFT_INCLUDE_DIR})
endif()
target_link_libraries(quessel_config_thrift INTERFACE ${QUESSEL_THRIFT_LIBRARY})
list(APPEND QUESSEL_GAME_LIBS quessel_config_thrift)
