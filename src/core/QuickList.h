#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

// A growable array list: capacity 8 to start, then twice the old capacity but at least 32 (so 8,
// 32, 64, 128 ...); it never shrinks on its own. The object pool keeps its key order in one.
// Indices are checked: reading or writing past Count() throws std::out_of_range.
template <class T>
class QuickList {
 public:
  QuickList() : QuickList(8) {}
  explicit QuickList(int size) {
    if (size > 0) {
      buffer_ = std::make_unique<T[]>(static_cast<size_t>(size));
      capacity_ = size;
    }
  }

  int Count() const { return size_; }
  int Capacity() const { return capacity_; }  // 0 when there is no storage

  T& operator[](int index) { return buffer_[Checked(index)]; }
  const T& operator[](int index) const { return buffer_[Checked(index)]; }

  void Add(const T& item) {
    if (buffer_ == nullptr || size_ == capacity_) AllocateMore();
    buffer_[static_cast<size_t>(size_++)] = item;
  }

  void AllocateMore() {
    const int grown = buffer_ != nullptr ? std::max(capacity_ * 2, 32) : 32;
    auto bigger = std::make_unique<T[]>(static_cast<size_t>(grown));
    if (buffer_ != nullptr) std::copy(buffer_.get(), buffer_.get() + size_, bigger.get());
    buffer_ = std::move(bigger);
    capacity_ = grown;
  }

  // Removes the first element equal to item; the later ones move down by one.
  void Remove(const T& item) {
    if (buffer_ == nullptr) return;
    for (int i = 0; i < size_; ++i) {
      if (buffer_[static_cast<size_t>(i)] == item) {
        RemoveAt(i);
        return;
      }
    }
  }

  // Nothing when index is not a position in use.
  void RemoveAt(int index) {
    if (buffer_ == nullptr || index < 0 || index >= size_) return;
    std::move(buffer_.get() + index + 1, buffer_.get() + size_, buffer_.get() + index);
    --size_;
    buffer_[static_cast<size_t>(size_)] = T();
  }

  // Forgets the elements; the storage is kept.
  void Clear() { size_ = 0; }

  // Frees the storage.
  void Release() {
    buffer_.reset();
    capacity_ = 0;
    size_ = 0;
  }

  // Fits the storage to the elements in use; an empty list has no storage afterwards.
  void Trim() {
    if (size_ <= 0) {
      Release();
      return;
    }
    if (size_ < capacity_) {
      auto exact = std::make_unique<T[]>(static_cast<size_t>(size_));
      std::copy(buffer_.get(), buffer_.get() + size_, exact.get());
      buffer_ = std::move(exact);
      capacity_ = size_;
    }
  }

  // Trim, then a view of the storage itself (not a copy): later changes show through it until
  // the list grows again. Empty for an empty list.
  std::span<T> ToArray() {
    Trim();
    if (buffer_ == nullptr) return {};
    return std::span<T>(buffer_.get(), static_cast<size_t>(size_));
  }

 private:
  size_t Checked(int index) const {
    if (buffer_ == nullptr || index < 0 || index >= size_) {
      throw std::out_of_range("QuickList index " + std::to_string(index) + " outside 0.." +
                              std::to_string(size_ - 1));
    }
    return static_cast<size_t>(index);
  }

  std::unique_ptr<T[]> buffer_;
  int capacity_ = 0;
  int size_ = 0;
};
