#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace apache::thrift {
class TBase;
namespace protocol {
class TProtocol;
}
}  // namespace apache::thrift

namespace Communication {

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

  // Decodes bytes into tbase. Nothing happens when either is missing; an error of the decode
  // (a Thrift protocol or transport error) reaches the caller unchanged.
  static void DeSerialize(apache::thrift::TBase* tbase, const Bytes* bytes);
  static void DeSerialize(apache::thrift::TBase& tbase, std::span<const uint8_t> bytes);
  // Runs a hand-written reader over bytes on the same bounded protocol.
  static void DeSerialize(const Reader& reader, std::span<const uint8_t> bytes);

  // Encodes a struct into new bytes; empty for a missing struct.
  static Bytes Serialize(const apache::thrift::TBase* tbase);
};

}  // namespace Communication
