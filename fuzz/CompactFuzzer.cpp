// The compact protocol on its own: the bounded reader skips one value of the type the first byte
// names, as the table loader skips a field it does not know. It ends or fails with a Thrift
// error; nothing else escapes.

#include <thrift/Thrift.h>
#include <thrift/protocol/TProtocol.h>

#include "data/config/ThriftSerialize.h"

using apache::thrift::protocol::TProtocol;
using apache::thrift::protocol::TType;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static const TType kTypes[] = {apache::thrift::protocol::T_STRUCT, apache::thrift::protocol::T_LIST,
                                 apache::thrift::protocol::T_MAP,    apache::thrift::protocol::T_SET,
                                 apache::thrift::protocol::T_STRING, apache::thrift::protocol::T_I64,
                                 apache::thrift::protocol::T_DOUBLE};
  const TType type = kTypes[data[0] % (sizeof kTypes / sizeof kTypes[0])];
  try {
    Communication::ThriftSerialize::DeSerialize([type](TProtocol& protocol) { protocol.skip(type); },
                                                std::span<const uint8_t>(data + 1, size - 1));
  } catch (const apache::thrift::TException&) {
  }
  return 0;
}
