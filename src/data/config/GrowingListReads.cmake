# Rewrites the list reads of a generated Thrift C++ file so that a list grows as its records are
# read instead of being sized by the count its header announces. The count is outside input: a
# header that promises a million records over a few bytes of data would otherwise make the
# decoder allocate them all before it runs out of data.
#
#   this->List.resize(_sizeN);          ->  this->List.reserve(_sizeN < 64u ? _sizeN : 64u);
#   ... this->List[_iM] ...             ->  ... this->List.emplace_back() ...
#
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
string(REGEX REPLACE "${resize_pattern}" "this->\\1.reserve(\\2 < 64u ? \\2 : 64u);"
       text "${text}")
string(REGEX REPLACE "${index_pattern}" "this->\\1.emplace_back()" text "${text}")
file(WRITE "${FILE}" "${text}")
