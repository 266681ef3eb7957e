#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include <thrift/protocol/TCompactProtocol.h>
#include <thrift/transport/TBufferTransports.h>

namespace Communication {

namespace detail {

// The compact protocol with every length checked against the bytes left before anything is
// sized by it: each element of a list, set or map entry and each byte of a text takes at least
// one byte of input, so a count above what is left can only end in end-of-data, and it ends there
// at the header. The library's own limits (the input's size) stand behind these checks.
// The generated records read through it as its own type (they are generated as templates), so
// the reads of a field are direct calls, not one virtual call each.
class BoundedCompactProtocol final
    : public apache::thrift::protocol::TCompactProtocolT<apache::thrift::transport::TMemoryBuffer> {
 public:
  using TType = apache::thrift::protocol::TType;

  BoundedCompactProtocol(std::shared_ptr<apache::thrift::transport::TMemoryBuffer> transport, int32_t limit);

  uint32_t readListBegin(TType& elemType, uint32_t& size);
  uint32_t readSetBegin(TType& elemType, uint32_t& size) { return readListBegin(elemType, size); }
  uint32_t readMapBegin(TType& keyType, TType& valType, uint32_t& size);
  uint32_t readBinary(std::string& str);
  uint32_t readString(std::string& str) { return readBinary(str); }
  // Skipping an unknown field goes through the checked reads above too (the generated records
  // call this one directly; the base's would skip with its own reads).
  uint32_t skip(TType type);

  uint32_t readListBegin_virt(TType& elemType, uint32_t& size) override { return readListBegin(elemType, size); }
  uint32_t readSetBegin_virt(TType& elemType, uint32_t& size) override { return readSetBegin(elemType, size); }
  uint32_t readMapBegin_virt(TType& keyType, TType& valType, uint32_t& size) override {
    return readMapBegin(keyType, valType, size);
  }
  uint32_t readString_virt(std::string& str) override { return readBinary(str); }
  uint32_t readBinary_virt(std::string& str) override { return readBinary(str); }
  uint32_t skip_virt(TType type) override { return skip(type); }

  // The bytes not yet read.
  uint32_t BytesLeft() const { return buffer_->available_read(); }

 private:
  void CheckCount(int32_t count, int32_t limit) const;

  apache::thrift::transport::TMemoryBuffer* buffer_;
};

// The generated readers fill their lists through these (see GrowingListReads.cmake). A list starts
// with room for at most 64 elements; when it is full, it grows to what the bytes left would hold
// at the size of the elements read so far (never past the count announced, and at least
// doubling). So a list of many records is sized once or twice, not once per doubling, while a
// count the data does not hold still costs no more than the records actually read: the room
// reserved is what an input of that size could fill with real records.
struct ListStart {
  uint32_t count = 0;
  uint64_t bytesLeft = 0;  // when the list began
};

template <class List, class Protocol>
ListStart BeginList(List& list, uint32_t count, Protocol* protocol) {
  list.reserve(count < 64u ? count : 64u);
  ListStart start;
  start.count = count;
  if constexpr (std::is_same_v<Protocol, BoundedCompactProtocol>) start.bytesLeft = protocol->BytesLeft();
  return start;
}

template <class List, class Protocol>
typename List::reference NextElement(List& list, const ListStart& start, Protocol* protocol) {
  if constexpr (std::is_same_v<Protocol, BoundedCompactProtocol>) {
    if (list.size() == list.capacity() && list.size() < start.count) {
      const uint64_t read = list.size();
      const uint64_t left = protocol->BytesLeft();
      const uint64_t used = start.bytesLeft > left ? start.bytesLeft - left : 0;
      uint64_t room = std::max<uint64_t>(read * 2, 1);
      if (read > 0 && used > 0) room = std::max(room, read + left * read / used);
      list.reserve(static_cast<size_t>(std::min<uint64_t>(room, start.count)));
    }
  }
  return list.emplace_back();
}

// Runs `read` over the bytes on a bounded protocol.
void Decode(std::span<const uint8_t> bytes, const std::function<void(BoundedCompactProtocol&)>& read);

}  // namespace detail

// The table files' codec: one Thrift struct in the compact protocol over an in-memory
// transport. Reads are bounded by the input: the protocol's string and container limits are the
// input's size, a list or map whose count exceeds the bytes left fails with the transport's
// end-of-data error before anything is allocated for it, and nesting stops at 64 levels. The
// generated table types read their lists by appending each record as it arrives (see
// GrowingListReads.cmake), so a count the data does not hold costs no memory before it fails.
class ThriftSerialize {
 public:
  using Bytes = std::vector<uint8_t>;
  using Reader = std::function<void(apache::thrift::protocol::TProtocol&)>;

  // Decodes bytes into a generated struct. Nothing happens when either is missing; an error of
  // the decode (a Thrift protocol or transport error) reaches the caller unchanged.
  template <class Struct>
  static void DeSerialize(Struct* record, const Bytes* bytes) {
    if (record == nullptr || bytes == nullptr) return;
    DeSerialize(*record, std::span<const uint8_t>(*bytes));
  }
  static void DeSerialize(std::nullptr_t, const Bytes*) {}
  template <class Struct>
  static void DeSerialize(Struct& record, std::span<const uint8_t> bytes) {
    detail::Decode(bytes, [&record](detail::BoundedCompactProtocol& protocol) { record.read(&protocol); });
  }
  // Runs a hand-written reader over bytes on the same bounded protocol.
  static void DeSerialize(const Reader& reader, std::span<const uint8_t> bytes);

  // Encodes a struct into new bytes; empty for a missing struct.
  template <class Struct>
  static Bytes Serialize(const Struct* record) {
    if (record == nullptr) return {};
    auto transport = std::make_shared<apache::thrift::transport::TMemoryBuffer>();
    apache::thrift::protocol::TCompactProtocolT<apache::thrift::transport::TMemoryBuffer> protocol(transport);
    record->write(&protocol);
    uint8_t* data = nullptr;
    uint32_t size = 0;
    transport->getBuffer(&data, &size);
    return Bytes(data, data + size);
  }
  static Bytes Serialize(std::nullptr_t) { return {}; }
};

}  // namespace Communication
