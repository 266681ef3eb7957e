#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace google::protobuf {
class MessageLite;
}

// A message body: growable bytes with a read position. Handlers of the message session read
// their message through it; every read is checked against what is there.
class MsgStream {
 public:
  MsgStream() = default;
  explicit MsgStream(std::vector<uint8_t> bytes) : data_(std::move(bytes)) {}

  const std::vector<uint8_t>& Data() const { return data_; }
  std::vector<uint8_t>& Data() { return data_; }
  size_t Length() const { return data_.size(); }
  size_t Position() const { return position_; }
  size_t Remaining() const { return position_ < data_.size() ? data_.size() - position_ : 0; }
  void Rewind() { position_ = 0; }
  std::span<const uint8_t> Rest() const {
    return std::span<const uint8_t>(data_).subspan(data_.size() - Remaining());
  }

  // False (and nothing read) when fewer bytes remain than asked for.
  bool ReadInt32(int32_t& value);
  bool ReadBytes(uint8_t* out, size_t count);
  // Parses every remaining byte as the message; false when they do not parse.
  bool ReadProto(google::protobuf::MessageLite& message);

 private:
  std::vector<uint8_t> data_;
  size_t position_ = 0;
};
