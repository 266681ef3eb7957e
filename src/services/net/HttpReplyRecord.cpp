/*
 * Appends the pieces of a reply record to a byte vector and builds the voice upload's body. The
 * Put functions only add at the end, so the caller's order of calls is the record's layout.
 */
#include "services/net/HttpReplyRecord.h"

#include "services/net/LittleEndian.h"

namespace HttpReplyRecord {

void PutUserData(std::vector<uint8_t>& out, std::span<const uint8_t> userData) {
  varn::le::PutI32(out, static_cast<int32_t>(userData.size()));
  out.insert(out.end(), userData.begin(), userData.end());
}

void PutInt(std::vector<uint8_t>& out, int32_t value) { varn::le::PutI32(out, value); }

void PutVarLength(std::vector<uint8_t>& out, uint64_t value) {
  // 300 becomes 0xAC 0x02: the low seven bits 0x2C with the high bit set, then 300 >> 7 = 2. Zero
  // skips the loop and takes one byte.
  while (value >= 0x80) {
    out.push_back(static_cast<uint8_t>((value & 0x7F) | 0x80));
    value >>= 7;
  }
  out.push_back(static_cast<uint8_t>(value));
}

void PutText(std::vector<uint8_t>& out, std::string_view utf8) {
  PutVarLength(out, utf8.size());
  out.insert(out.end(), utf8.begin(), utf8.end());
}

}  // namespace HttpReplyRecord

namespace HttpMultipart {

std::vector<uint8_t> VoiceBody(std::span<const uint8_t> voice) {
  std::vector<uint8_t> body;
  auto text = [&body](std::string_view part) { body.insert(body.end(), part.begin(), part.end()); };
  text("--");
  text(boundary);
  text(crlf);
  text("Content-Type:audio/amr");
  text(crlf);
  text(crlf);
  body.insert(body.end(), voice.begin(), voice.end());
  text(crlf);
  text("--");
  text(boundary);
  text(crlf);
  text(crlf);
  return body;
}

}  // namespace HttpMultipart
