/*
 * Takes values out of the byte vector at position_, checking Remaining() before touching memory
 * and moving position_ only on success, so a failed read can be followed by another try.
 */
#include "services/net/MsgStream.h"

#include <google/protobuf/message_lite.h>

#include <cstring>
#include <limits>

#include "services/net/LittleEndian.h"

bool MsgStream::ReadInt32(int32_t& value) {
  if (Remaining() < 4) return false;
  value = varn::le::GetI32(data_.data() + position_);
  position_ += 4;
  return true;
}

bool MsgStream::ReadBytes(uint8_t* out, size_t count) {
  if (Remaining() < count || (count > 0 && out == nullptr)) return false;
  if (count > 0) std::memcpy(out, data_.data() + position_, count);
  position_ += count;
  return true;
}

bool MsgStream::ReadProto(google::protobuf::MessageLite& message) {
  const size_t count = Remaining();
  if (count > static_cast<size_t>(std::numeric_limits<int>::max())) return false;
  // Equals position_ normally, but stays at the end of the data if the vector was shrunk below
  // position_ through Data().
  const uint8_t* at = data_.data() + (data_.size() - count);
  if (!message.ParseFromArray(at, static_cast<int>(count))) return false;
  position_ = data_.size();
  return true;
}
