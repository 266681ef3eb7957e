#pragma once

#include <cstddef>
#include <vector>

// Checked reads of a record's value lists. The lists are table data: parallel lists may be of
// different lengths and a list may be shorter than the code that reads it expects, so every read
// by index goes through these and a missing element reads as the fallback (0 for numbers, an
// empty text for texts) instead of past the end.
template <class T>
bool ListHas(const std::vector<T>& list, std::ptrdiff_t index) {
  return index >= 0 && static_cast<size_t>(index) < list.size();
}

template <class T>
T ListAt(const std::vector<T>& list, std::ptrdiff_t index, T fallback = T{}) {
  return ListHas(list, index) ? list[static_cast<size_t>(index)] : fallback;
}
