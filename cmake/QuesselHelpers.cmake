# Adds each named subdirectory that holds a CMakeLists.txt.
function(quessel_add_subdirectories)
  foreach(dir IN LISTS ARGN)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# Finds the Thrift runtime as QUESSEL_THRIFT_LIBRARY. The static archive keeps the Qt and network
# parts of the shared library out of a program's link; shared builds take the shared library, as
# the archive is not position-independent.
macro(quessel_find_thrift_library)
  if(BUILD_SHARED_LIBS)
    find_library(QUESSEL_THRIFT_SHARED_LIBRARY NAMES thrift REQUIRED)
    set(QUESSEL_THRIFT_LIBRARY ${QUESSEL_THRIFT_SHARED_LIBRARY})
  else()
    find_library(QUESSEL_THRIFT_LIBRARY NAMES libthrift.a thrift REQUIRED)
  endif()
endmacro()

# quessel_path_header(<target> <NAME>=<value>...)
# Defines each NAME as the string "value" in the header "QuesselPaths.h" of the target (values may
# hold generator expressions), for the files that need a path of the checkout or of the build tree
# (`#include "QuesselPaths.h"`). Paths stay off the compile lines, so a compiler cache serves every
# other file of the target to a checkout in another place; called again, it adds to the header.
function(quessel_path_header target)
  get_property(started TARGET ${target} PROPERTY QUESSEL_PATH_LINES SET)
  foreach(pair IN LISTS ARGN)
    string(FIND "${pair}" "=" at)
    if(at LESS 1)
      message(FATAL_ERROR "quessel_path_header(${target}): '${pair}' is not NAME=value")
    endif()
    string(SUBSTRING "${pair}" 0 ${at} key)
    math(EXPR from "${at} + 1")
    string(SUBSTRING "${pair}" ${from} -1 value)
    set_property(TARGET ${target} APPEND PROPERTY QUESSEL_PATH_LINES "#define ${key} \"${value}\"")
  endforeach()
  if(NOT started)
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}.paths)
    file(GENERATE OUTPUT ${dir}/QuesselPaths.h CONTENT
         "// Written by the build: paths of this checkout and its build tree.\n#pragma once\n$<JOIN:$<TARGET_GENEX_EVAL:${target},$<TARGET_PROPERTY:${target},QUESSEL_PATH_LINES>>,\n>\n")
    target_include_directories(${target} PRIVATE ${dir})
  endif()
endfunction()

# quessel_add_test(<name> LABEL <label> [SLOW] [EACH_CASE] [SHARDS <n>] [ALONE <Suite.Case>...]
#                  SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable of one area. CTest runs all its cases in one process (the fixtures
# reset every process-wide state), as the test <name> with the label; the output names each case
# (`ctest -V`, or every failing one with --output-on-failure).
#   SLOW         adds the label `slow` (scripts/test --quick leaves it out) to what takes long.
#   SHARDS <n>   splits the cases over n processes side by side (<name>.1 ... <name>.<n>), for an
#                executable whose cases take long in one row.
#   ALONE        cases that must have a process of their own (say why beside the call): each is
#                the CTest test <Suite.Case>, and the executable's run leaves it out.
#   EACH_CASE    every case is a CTest test of its own (<Suite.Case>), for cases that each run
#                something heavy (the game as a process) and gain from running side by side.
# A new test file is one more name in SOURCES (or a *Test.cpp in a folder that globs them).
function(quessel_add_test name)
  cmake_parse_arguments(ARG "EACH_CASE;SLOW" "LABEL;SHARDS" "SOURCES;LIBS;ALONE" ${ARGN})
  if(NOT ARG_LABEL)
    message(FATAL_ERROR "quessel_add_test(${name}) needs a LABEL")
  endif()
  if(ARG_SLOW AND ARG_EACH_CASE)
    message(FATAL_ERROR "quessel_add_test(${name}): SLOW and EACH_CASE do not go together")
  elseif(ARG_SLOW)
    set(ARG_LABEL "${ARG_LABEL};slow")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  quessel_path_header(${name} QUESSEL_SOURCE_DIR=${PROJECT_SOURCE_DIR}
                              QUESSEL_BINARY_DIR=${PROJECT_BINARY_DIR})
  target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/ProjectAssetRoots.cpp)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  if(ARG_EACH_CASE)
    gtest_discover_tests(${name}
      PROPERTIES LABELS "${ARG_LABEL}"
      DISCOVERY_TIMEOUT 60)
    return()
  endif()
  set(filter "*")
  foreach(case IN LISTS ARG_ALONE)
    add_test(NAME ${case} COMMAND ${name} --gtest_filter=${case}
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${case} PROPERTIES LABELS "${ARG_LABEL}")
    _quessel_gtest_properties(${case})
  endforeach()
  if(ARG_ALONE)
    list(JOIN ARG_ALONE ":" alone)
    set(filter "*-${alone}")
  endif()
  if(NOT ARG_SHARDS OR ARG_SHARDS LESS 2)
    add_test(NAME ${name} COMMAND ${name} --gtest_filter=${filter}
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABEL}")
    _quessel_gtest_properties(${name})
    return()
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last})
    math(EXPR number "${shard} + 1")
    add_test(NAME ${name}.${number} COMMAND ${name} --gtest_filter=${filter}
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name}.${number} PROPERTIES LABELS "${ARG_LABEL}"
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
    _quessel_gtest_properties(${name}.${number})
  endforeach()
endfunction()

# A run that finds no case fails (a filter or a shard that matches nothing is a mistake).
function(_quessel_gtest_properties test)
  set_tests_properties(${test} PROPERTIES FAIL_REGULAR_EXPRESSION "\\[==========\\] 0 tests from")
endfunction()
