/*
 * Decodes Thrift compact data held in memory, refusing a length the input cannot hold before any
 * value is sized by it. Decode wraps the caller's bytes in an observing buffer, builds a bounded
 * protocol on it and passes that to a callback, which pulls the fields. List, map and text headers
 * go through CheckCount on the way. Buffer and protocol live for that one call, so a callback must
 * not keep the protocol, and errors leave as Thrift exceptions.
 */
#include "data/config/ThriftSerialize.h"

#include <limits>
#include <string>

#include <thrift/TConfiguration.h>
#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TTransportException.h>

namespace Communication {

namespace detail {

using apache::thrift::TConfiguration;
using apache::thrift::protocol::TCompactProtocolT;
using apache::thrift::protocol::TProtocolException;
using apache::thrift::protocol::TType;
using apache::thrift::transport::TMemoryBuffer;
using apache::thrift::transport::TTransportException;

// buffer_ is a plain pointer without ownership; the base class holds the shared pointer that keeps
// the buffer alive.
BoundedCompactProtocol::BoundedCompactProtocol(std::shared_ptr<TMemoryBuffer> transport, int32_t limit)
    : TCompactProtocolT<TMemoryBuffer>(transport, limit, limit), buffer_(transport.get()) {}

uint32_t BoundedCompactProtocol::readListBegin(TType& elemType, uint32_t& size) {
  int8_t sizeAndType = 0;
  uint32_t read = readByte(sizeAndType);
  // The high four bits are the count and the low four the element type: 0x35 is 3 elements of type
  // 5. A count of 15 means the real one follows as a varint, so 0xF5 0x14 is 20 elements.
  int32_t count = (static_cast<uint8_t>(sizeAndType) >> 4) & 0x0f;
  if (count == 15) {
    read += readVarint32(count);
  }
  CheckCount(count, container_limit_);
  elemType = getTType(static_cast<int8_t>(sizeAndType & 0x0f));
  size = static_cast<uint32_t>(count);
  return read;
}

uint32_t BoundedCompactProtocol::readMapBegin(TType& keyType, TType& valType, uint32_t& size) {
  int32_t count = 0;
  int8_t kvType = 0;
  uint32_t read = readVarint32(count);
  // An empty map is the single byte 0 with no type byte behind it; reading one here would swallow
  // the start of the next field.
  if (count != 0) {
    read += readByte(kvType);
  }
  CheckCount(count, container_limit_);
  // The cast to unsigned keeps the sign out of the shift: 0x8B gives key type 8 and value type 11.
  keyType = getTType(static_cast<int8_t>(static_cast<uint8_t>(kvType) >> 4));
  valType = getTType(static_cast<int8_t>(kvType & 0x0f));
  size = static_cast<uint32_t>(count);
  return read;
}

uint32_t BoundedCompactProtocol::readBinary(std::string& str) {
  int32_t length = 0;
  uint32_t read = readVarint32(length);
  CheckCount(length, string_limit_);
  if (length == 0) {
    str.clear();
    return read;
  }
  // The count is within the bytes left: the text is copied straight out of the buffer.
  uint32_t want = static_cast<uint32_t>(length);
  // borrow does not move the read position, hence the consume below. It may raise want to
  // everything available, so the code after it uses length.
  const uint8_t* bytes = buffer_->borrow(nullptr, &want);
  if (bytes == nullptr) {
    throw TTransportException(TTransportException::END_OF_FILE, "a length past the end of the data");
  }
  str.assign(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
  buffer_->consume(static_cast<uint32_t>(length));
  return read + static_cast<uint32_t>(length);
}

uint32_t BoundedCompactProtocol::skip(TType type) { return apache::thrift::protocol::skip(*this, type); }

// The negative test comes first, because as unsigned a count of -1 would become 4294967295 and be
// reported as end of data. With 10 bytes left a count of 10 passes and 11 fails. A limit of 0 or
// below switches the last test off.
void BoundedCompactProtocol::CheckCount(int32_t count, int32_t limit) const {
  if (count < 0) {
    throw TProtocolException(TProtocolException::NEGATIVE_SIZE);
  }
  if (static_cast<uint32_t>(count) > buffer_->available_read()) {
    throw TTransportException(TTransportException::END_OF_FILE, "a length past the end of the data");
  }
  if (limit > 0 && count > limit) {
    throw TProtocolException(TProtocolException::SIZE_LIMIT);
  }
}

void Decode(std::span<const uint8_t> bytes, const std::function<void(BoundedCompactProtocol&)>& read) {
  // Tested before the narrowing casts below, which would cut a larger size down to a wrong one.
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
    throw TTransportException(TTransportException::BAD_ARGS, "table file too large");
  }
  const auto size = static_cast<int32_t>(bytes.size());
  // The message limit is the input's size; the nesting limit stays the library's 64 levels.
  const int frameLimit = TConfiguration::DEFAULT_MAX_FRAME_SIZE;
  const int depthLimit = TConfiguration::DEFAULT_RECURSION_DEPTH;
  auto config = std::make_shared<TConfiguration>(size, frameLimit, depthLimit);
  // The buffer only observes the bytes; it never writes to them. An empty input still gets a
  // real address: the buffer's read steps past its base pointer before it compares with the end.
  static uint8_t nothing = 0;
  uint8_t* base = bytes.empty() ? &nothing : const_cast<uint8_t*>(bytes.data());
  auto transport = std::make_shared<TMemoryBuffer>(base,
                                                   static_cast<uint32_t>(bytes.size()),
                                                   TMemoryBuffer::OBSERVE, config);
  BoundedCompactProtocol protocol(transport, size);
  // Bytes that the callback leaves unread are ignored.
  read(protocol);
}

}  // namespace detail

// The reader sees the plain TProtocol type, so its calls arrive through the _virt overrides and
// get the same checks. Capturing it by reference is enough, since Decode runs the callback before
// it returns.
void ThriftSerialize::DeSerialize(const Reader& reader, std::span<const uint8_t> bytes) {
  if (!reader) {
    return;
  }
  detail::Decode(bytes, [&reader](detail::BoundedCompactProtocol& protocol) { reader(protocol); });
}

}  // namespace Communication
