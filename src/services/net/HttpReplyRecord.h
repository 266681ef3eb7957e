#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// The body of the message the session queues for each of its HTTP requests, little-endian:
//   [user data length (i32), user data]   when user data was given
//   [status (i32)]                        when a response arrived
//   [body]                                binary: the bytes, no prefix;
//                                         text: UTF-8 with its byte count as a 7-bit varint first
//   [failure code (i32)]                  404 HTTP-level error (time-out included),
//                                         417 any other error, 503 the POST body could not be sent
namespace HttpReplyRecord {

constexpr int32_t kHttpError = 404;
constexpr int32_t kOtherError = 417;
constexpr int32_t kSendBodyError = 503;

void PutUserData(std::vector<uint8_t>& out, std::span<const uint8_t> userData);
void PutInt(std::vector<uint8_t>& out, int32_t value);
// 7 bits a byte, lowest group first, high bit set on every byte but the last.
void PutVarLength(std::vector<uint8_t>& out, uint64_t value);
void PutText(std::vector<uint8_t>& out, std::string_view utf8);

}  // namespace HttpReplyRecord

// The multipart boundary of the session's POSTs and the voice upload's body.
namespace HttpMultipart {

constexpr std::string_view boundary = "----------ThIs_Is_tHe_bouNdaRY_$";
constexpr std::string_view crlf = "\r\n";

// "--" boundary CRLF "Content-Type:audio/amr" CRLF CRLF voice CRLF "--" boundary CRLF CRLF
std::vector<uint8_t> VoiceBody(std::span<const uint8_t> voice);

}  // namespace HttpMultipart
