/*
 * Checks the RC4 stream cipher against known results, then the Crypto class, which runs one such
 * stream for sending and another for receiving. Keystream serves as the reference: it returns the
 * raw bytes that RC4 produces for a key, and the Crypto tests encrypt zeros and compare. A stream
 * keeps its position between calls, so the order and the lengths of the calls decide the outcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/net/Crypto.h"
#include "services/net/RC4.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

std::string Hex(const std::vector<uint8_t>& bytes) {
  return varn::Crypto::bytesToHexString(bytes.data(), static_cast<int>(bytes.size()));
}

// XOR with zero leaves the other operand, so processing zeros yields the keystream itself. A new
// RC4 is made for each call, so the result starts at offset 0.
std::vector<uint8_t> Keystream(const std::vector<uint8_t>& key, size_t count) {
  varn::RC4 rc4;
  rc4.set_key(key.data(), static_cast<int>(key.size()));
  std::vector<uint8_t> zeros(count, 0);
  rc4.process(zeros.data(), static_cast<int>(zeros.size()));
  return zeros;
}

TEST(RC4, MatchesThePublishedVectors) {
  struct Case {
    std::string key;
    std::string plain;
    std::string cipherHex;
  };
  const Case cases[] = {
      {"Key", "Plaintext", "bbf316e8d940af0ad3"},
      {"Secret", "Attack at dawn", "4543cb48deea40ac797757fb1333"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    varn::RC4 rc4;
    std::vector<uint8_t> key = Bytes(c.key);
    std::vector<uint8_t> data = Bytes(c.plain);
    rc4.set_key(key.data(), static_cast<int>(key.size()));
    rc4.process(data.data(), static_cast<int>(data.size()));
    EXPECT_EQ(Hex(data), c.cipherHex);
  }
}

TEST(RC4, KeystreamEqualsRfc6229) {
  // RFC 6229, offsets 0 and 16.
  EXPECT_EQ(Hex(Keystream({1, 2, 3, 4, 5}, 32)),
            "b2396305f03dc027ccc3524a0a1118a86982944f18fc82d589c403a47a0d0919");
  // The key bytes run from 1 to 16, without a zero.
  std::vector<uint8_t> key128;
  for (uint8_t i = 1; i <= 16; ++i) key128.push_back(i);
  EXPECT_EQ(Hex(Keystream(key128, 16)), "9ac7cc9a609d1ef7b2932899cde41b97");
}

TEST(RC4, SplitProcessingEqualsOneShot) {
  const std::vector<uint8_t> key = Bytes("split key");
  std::vector<uint8_t> oneShot(30), split(30);
  for (size_t i = 0; i < 30; ++i) oneShot[i] = split[i] = static_cast<uint8_t>(i * 3);
  varn::RC4 a, b;
  a.set_key(key.data(), static_cast<int>(key.size()));
  b.set_key(key.data(), static_cast<int>(key.size()));
  a.process(oneShot.data(), 30);
  // The 30 bytes are cut into 10, 0 and 20. The empty call must not move the stream, or the last
  // 20 bytes would differ from the single run.
  b.process(split.data(), 10);
  b.process(split.data() + 10, 0);
  b.process(split.data() + 10, 20);
  EXPECT_EQ(oneShot, split);
}

TEST(RC4, EncryptingThenDecryptingGivesBackTheInput) {
  const std::vector<uint8_t> key = Bytes("round trip");
  const std::vector<uint8_t> original = Bytes("the quick brown fox");
  std::vector<uint8_t> data = original;
  // Two objects are needed because processing moves the state on: the sender stands at offset 19
  // after the text, while decryption has to start at 0.
  varn::RC4 sender, receiver;
  sender.set_key(key.data(), static_cast<int>(key.size()));
  receiver.set_key(key.data(), static_cast<int>(key.size()));
  sender.process(data.data(), static_cast<int>(data.size()));
  EXPECT_NE(data, original);
  receiver.process(data.data(), static_cast<int>(data.size()));
  EXPECT_EQ(data, original);
}

TEST(RC4, WipeZeroesTheState) {
  const std::vector<uint8_t> key = Bytes("wipe");
  varn::RC4 rc4;
  rc4.set_key(key.data(), static_cast<int>(key.size()));
  // With a table full of zeros each step swaps two zeros and puts out a zero, so the XOR changes
  // nothing.
  rc4.wipe();
  // An all-zero permutation yields a zero keystream: nothing of the key is left.
  std::vector<uint8_t> data = Bytes("unchanged");
  rc4.process(data.data(), static_cast<int>(data.size()));
  EXPECT_EQ(data, Bytes("unchanged"));
}

// The halves are 0xA0 to 0xAF and 0xB0 to 0xBF, so the two streams get different keys and cannot
// be confused unnoticed.
std::vector<uint8_t> Key32() {
  std::vector<uint8_t> key(32);
  for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>(0xA0 + i);
  return key;
}

TEST(Crypto, OnlyAThirtyTwoByteKeyIsInstalled) {
  // 31 and 33 lie on either side of the accepted length, 16 is one half, and 64 shows that a
  // longer key is not cut down. Without a key both calls leave the body as it is.
  for (int length : {0, 16, 31, 33, 64}) {
    SCOPED_TRACE(length);
    std::vector<uint8_t> key(static_cast<size_t>(length), 7);
    varn::Crypto crypto;
    crypto.set_key(key.data(), length);
    EXPECT_FALSE(crypto.inited());
    std::vector<uint8_t> body = Bytes("clear");
    crypto.encrypt(body.data(), static_cast<int>(body.size()));
    crypto.decrypt(body.data(), static_cast<int>(body.size()));
    EXPECT_EQ(body, Bytes("clear"));
  }
  varn::Crypto crypto;
  // The length is right here, so it is the null pointer that gets refused.
  crypto.set_key(nullptr, 32);
  EXPECT_FALSE(crypto.inited());
}

TEST(Crypto, FirstHalfKeysTheReceiveStreamSecondHalfTheSendStream) {
  const std::vector<uint8_t> key = Key32();
  varn::Crypto crypto;
  crypto.set_key(key.data(), 32);
  ASSERT_TRUE(crypto.inited());

  // Zeros make the keystream visible. Both results match from offset 0, so encrypting 12 bytes did
  // not move the receive stream.
  std::vector<uint8_t> sent(12, 0), received(12, 0);
  crypto.encrypt(sent.data(), 12);
  crypto.decrypt(received.data(), 12);
  EXPECT_EQ(sent, Keystream({key.begin() + 16, key.end()}, 12));
  EXPECT_EQ(received, Keystream({key.begin(), key.begin() + 16}, 12));
}

TEST(Crypto, AnEmptyBodyLeavesBothStreamsWhereTheyWere) {
  const std::vector<uint8_t> key = Key32();
  varn::Crypto crypto;
  crypto.set_key(key.data(), 32);
  std::vector<uint8_t> empty;
  // The data pointer of an empty vector may be null, so a null pointer with length 0 has to be
  // accepted.
  crypto.encrypt(empty.data(), 0);
  crypto.decrypt(nullptr, 0);
  std::vector<uint8_t> sent(8, 0);
  crypto.encrypt(sent.data(), 8);
  // If the empty call had used up keystream, these 8 bytes would start at a later offset and not
  // match.
  EXPECT_EQ(sent, Keystream({key.begin() + 16, key.end()}, 8));
}

TEST(Crypto, ClearKeyStopsTheCipherUntilTheNextKey) {
  const std::vector<uint8_t> key = Key32();
  varn::Crypto crypto;
  crypto.set_key(key.data(), 32);
  std::vector<uint8_t> body(5, 0);
  // Moves the send stream to offset 5 first. The last check would fail if the new key carried on
  // from there instead of starting at 0.
  crypto.encrypt(body.data(), 5);
  crypto.clear_key();
  EXPECT_FALSE(crypto.inited());
  std::vector<uint8_t> clear = Bytes("plain");
  crypto.encrypt(clear.data(), 5);
  EXPECT_EQ(clear, Bytes("plain"));
  // A new key restarts both streams from their beginnings.
  crypto.set_key(key.data(), 32);
  std::vector<uint8_t> sent(5, 0);
  crypto.encrypt(sent.data(), 5);
  EXPECT_EQ(sent, Keystream({key.begin() + 16, key.end()}, 5));
}

TEST(Crypto, BytesToHexStringIsLowercaseHighDigitFirst) {
  const std::vector<uint8_t> bytes = {0x00, 0x0f, 0xa5, 0xff};
  EXPECT_EQ(Hex(bytes), "000fa5ff");
  // The length counts bytes, not digits: 2 bytes give 4 characters, and 0x0f keeps its leading
  // zero.
  EXPECT_EQ(varn::Crypto::bytesToHexString(bytes.data(), 2), "000f");
  // A null pointer gives an empty string even though the length is 3.
  EXPECT_EQ(varn::Crypto::bytesToHexString(nullptr, 3), "");
}

}  // namespace
