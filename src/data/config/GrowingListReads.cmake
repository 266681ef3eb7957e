# Rewrites the list reads of a generated Thrift C++ file so that a list grows as its records are
# read instead of being sized by the count its header announces. The count is outside input: a
# header that promises a million records over a few bytes of data would otherwise make the
# decoder allocate them all before it runs out of data.
#
#   this->List.resize(_sizeN);   ->  const auto _start_List = BeginList(this->List, _sizeN, iprot);
#   ... this->List[_iM] ...      ->  ... NextElement(this->List, _start_List, iprot) ...
#
# (both in ::Communication::detail, data/config/ThriftSerialize.h, which the file then includes):
# a list starts with room for at most 64 elements and, once those are read, grows to what the
# bytes left hold at the size of the elements read so far, so a long list is sized once or twice.
# The generated code clears each list before it reads it, so appending gives the same result.
# Run as: cmake -DFILE=<generated _types.tcc> -P GrowingListReads.cmake (the records are
# generated as templates, so their reads are in the .tcc file).
cmake_policy(VERSION 3.25)
if(NOT FILE)
  message(FATAL_ERROR "GrowingListReads: FILE is not set")
endif()
file(READ "${FILE}" text)

set(resize_pattern "this->([A-Za-z0-9_]+)\\.resize\\((_size[0-9]+)\\);")
set(index_pattern "this->([A-Za-z0-9_]+)\\[_i[0-9]+\\]")
# Counted without the closing ';', which a CMake list would take for a separator.
string(REGEX MATCHALL "this->[A-Za-z0-9_]+\\.resize\\(_size[0-9]+\\)" resizes "${text}")
string(REGEX MATCHALL "${index_pattern}" indexes "${text}")
list(LENGTH resizes resize_count)
list(LENGTH indexes index_count)
# Each sized list is filled by exactly one indexed read in its loop; anything else is a layout
# this rewrite does not know, and the build stops rather than guess.
if(NOT resize_count EQUAL index_count)
  message(FATAL_ERROR "GrowingListReads: ${FILE} has ${resize_count} sized lists but "
                      "${index_count} indexed reads; the generator's layout changed")
endif()
string(REGEX REPLACE "${resize_pattern}"
       "const auto _start_\\1 = ::Communication::detail::BeginList(this->\\1, \\2, iprot);"
       text "${text}")
string(REGEX REPLACE "${index_pattern}" "::Communication::detail::NextElement(this->\\1, _start_\\1, iprot)"
       text "${text}")
# The helpers are found where the templates are defined.
string(REGEX REPLACE "(#define [A-Za-z0-9_]+_TYPES_TCC\n)" "\\1\n#include \"data/config/ThriftSerialize.h\"\n"
       text "${text}")
if(NOT text MATCHES "data/config/ThriftSerialize.h")
  message(FATAL_ERROR "GrowingListReads: ${FILE} has no include guard where one was expected")
endif()
file(WRITE "${FILE}" "${text}")
