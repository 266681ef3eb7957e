#include "data/config/ThriftSerialize.h"

#include <limits>
#include <string>

#include <thrift/TBase.h>
#include <thrift/TConfiguration.h>
#include <thrift/protocol/TCompactProtocol.h>
#include <thrift/protocol/TProtocolException.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TTransportException.h>

namespace Communication {

namespace {

using apache::thrift::TConfiguration;
using apache::thrift::protocol::TCompactProtocolT;
using apache::thrift::protocol::TProtocolException;
using apache::thrift::protocol::TType;
using apache::thrift::transport::TMemoryBuffer;
using apache::thrift::transport::TTransportException;

// The compact protocol with every length checked against the bytes left before anything is
// sized by it: each element of a list, set or map entry and each byte of a text takes at least
// one byte of input, so a count above what is left can only end in end-of-data, and it ends there
// at the header. The library's own limits (the input's size) stand behind these checks.
class BoundedCompactProtocol final : public TCompactProtocolT<TMemoryBuffer> {
 public:
  BoundedCompactProtocol(std::shared_ptr<TMemoryBuffer> transport, int32_t limit)
      : TCompactProtocolT<TMemoryBuffer>(transport, limit, limit), buffer_(transport.get()) {}

  uint32_t readListBegin(TType& elemType, uint32_t& size) {
    int8_t sizeAndType = 0;
    uint32_t read = readByte(sizeAndType);
    int32_t count = (static_cast<uint8_t>(sizeAndType) >> 4) & 0x0f;
    if (count == 15) {
      read += readVarint32(count);
    }
    CheckCount(count, container_limit_);
    elemType = getTType(static_cast<int8_t>(sizeAndType & 0x0f));
    size = static_cast<uint32_t>(count);
    return read;
  }
  uint32_t readSetBegin(TType& elemType, uint32_t& size) { return readListBegin(elemType, size); }
  uint32_t readMapBegin(TType& keyType, TType& valType, uint32_t& size) {
    int32_t count = 0;
    int8_t kvType = 0;
    uint32_t read = readVarint32(count);
    if (count != 0) {
      read += readByte(kvType);
    }
    CheckCount(count, container_limit_);
    keyType = getTType(static_cast<int8_t>(static_cast<uint8_t>(kvType) >> 4));
    valType = getTType(static_cast<int8_t>(kvType & 0x0f));
    size = static_cast<uint32_t>(count);
    return read;
  }
  uint32_t readBinary(std::string& str) {
    int32_t length = 0;
    uint32_t read = readVarint32(length);
    CheckCount(length, string_limit_);
    str.resize(static_cast<size_t>(length));
    if (length > 0) {
      trans_->readAll(reinterpret_cast<uint8_t*>(str.data()), static_cast<uint32_t>(length));
    }
    return read + static_cast<uint32_t>(length);
  }
  uint32_t readString(std::string& str) { return readBinary(str); }

  uint32_t readListBegin_virt(TType& elemType, uint32_t& size) override {
    return readListBegin(elemType, size);
  }
  uint32_t readSetBegin_virt(TType& elemType, uint32_t& size) override {
    return readSetBegin(elemType, size);
  }
  uint32_t readMapBegin_virt(TType& keyType, TType& valType, uint32_t& size) override {
    return readMapBegin(keyType, valType, size);
  }
  uint32_t readString_virt(std::string& str) override { return readBinary(str); }
  uint32_t readBinary_virt(std::string& str) override { return readBinary(str); }
  // Skipping goes through the checked reads above too.
  uint32_t skip_virt(TType type) override { return apache::thrift::protocol::skip(*this, type); }

 private:
  void CheckCount(int32_t count, int32_t limit) const {
    if (count < 0) {
      throw TProtocolException(TProtocolException::NEGATIVE_SIZE);
    }
    if (static_cast<uint32_t>(count) > buffer_->available_read()) {
      throw TTransportException(TTransportException::END_OF_FILE,
                                "a length past the end of the data");
    }
    if (limit > 0 && count > limit) {
      throw TProtocolException(TProtocolException::SIZE_LIMIT);
    }
  }

  TMemoryBuffer* buffer_;
};

void Decode(std::span<const uint8_t> bytes, const ThriftSerialize::Reader& reader) {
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
  reader(protocol);
}

}  // namespace

void ThriftSerialize::DeSerialize(apache::thrift::TBase* tbase, const Bytes* bytes) {
  if (tbase == nullptr || bytes == nullptr) {
    return;
  }
  DeSerialize(*tbase, std::span<const uint8_t>(*bytes));
}

void ThriftSerialize::DeSerialize(apache::thrift::TBase& tbase, std::span<const uint8_t> bytes) {
  Decode(bytes, [&tbase](apache::thrift::protocol::TProtocol& protocol) { tbase.read(&protocol); });
}

void ThriftSerialize::DeSerialize(const Reader& reader, std::span<const uint8_t> bytes) {
  if (!reader) {
    return;
  }
  Decode(bytes, reader);
}

ThriftSerialize::Bytes ThriftSerialize::Serialize(const apache::thrift::TBase* tbase) {
  if (tbase == nullptr) {
    return {};
  }
  auto transport = std::make_shared<TMemoryBuffer>();
  TCompactProtocolT<TMemoryBuffer> protocol(transport);
  tbase->write(&protocol);
  uint8_t* data = nullptr;
  uint32_t size = 0;
  transport->getBuffer(&data, &size);
  return Bytes(data, data + size);
}

}  // namespace Communication
