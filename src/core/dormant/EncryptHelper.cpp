/*
 * Enciphers text with AES and wraps it in Base64, undoes both, and does the file work that the
 * header's templates build on. Saving serialises, enciphers, encodes and writes; loading runs
 * those steps backwards. Both directions share one cipher routine. No state is kept between calls,
 * and failures reach the caller as exceptions, except in the two existence checks, which answer
 * false.
 */
#include "core/dormant/EncryptHelper.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

#include "core/dormant/TextUtil.h"
#include "core/ServiceSettings.h"
#include "engine/core/AtomicFile.h"

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The key length alone picks the variant: 16 bytes give AES-128, 24 AES-192 and 32 AES-256.
// Another length, zero included, throws before a cipher context is made.
const EVP_CIPHER* CipherFor(std::string_view key) {
  switch (key.size()) {
    case 16: return EVP_aes_128_ecb();
    case 24: return EVP_aes_192_ecb();
    case 32: return EVP_aes_256_ecb();
    default:
      throw std::invalid_argument("EncryptHelper: the key must be 16, 24 or 32 bytes long");
  }
}

std::string RunCipher(std::string_view input, std::string_view key, bool encrypt) {
  const EVP_CIPHER* cipher = CipherFor(key);
  CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (!context) throw std::runtime_error("EncryptHelper: no cipher context");
  const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
  if (EVP_CipherInit_ex(context.get(), cipher, nullptr, keyBytes, nullptr, encrypt ? 1 : 0) != 1) {
    throw std::runtime_error("EncryptHelper: cipher set-up failed");
  }
  EVP_CIPHER_CTX_set_padding(context.get(), 1);
  // Padding adds 1 to 16 bytes, so 5 bytes of input become 16 and 16 become 32. The 32 spare bytes
  // cover this, and the resize at the end cuts off what was not written.
  std::string out(input.size() + 32, '\0');
  int written = 0, last = 0;
  auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
  if (EVP_CipherUpdate(context.get(), outBytes, &written,
                       reinterpret_cast<const unsigned char*>(input.data()),
                       static_cast<int>(input.size())) != 1) {
    throw std::runtime_error("EncryptHelper: cipher failed");
  }
  // Writes the last block behind the output of the update step. When deciphering, the padding is
  // checked here, so a wrong key normally shows up only at this point.
  if (EVP_CipherFinal_ex(context.get(), outBytes + written, &last) != 1) {
    throw std::runtime_error(encrypt ? "EncryptHelper: cipher failed"
                                     : "EncryptHelper: bad padding (wrong key or damaged text)");
  }
  out.resize(static_cast<size_t>(written + last));
  return out;
}

}  // namespace

std::string EncryptHelper::key() { return ServiceSettings::Get("dormant.encryptKey"); }

std::string EncryptHelper::RijndaelEncrypt(std::string_view pString, std::string_view pKey) {
  return TextUtil::EncodeBase64(RunCipher(pString, pKey, true));
}

std::string EncryptHelper::RijndaelDecrypt(std::string_view pString, std::string_view pKey) {
  auto bytes = TextUtil::DecodeBase64(pString);
  if (!bytes) throw std::invalid_argument("EncryptHelper: the text is not Base64");
  return RunCipher(*bytes, pKey, false);
}

bool EncryptHelper::IsFileExists(const std::string& fileName) {
  std::error_code error;
  // The error_code overload turns a missing path or refused access into false instead of an
  // exception.
  return std::filesystem::is_regular_file(fileName, error);
}

bool EncryptHelper::IsDirectoryExists(const std::string& fileName) {
  std::error_code error;
  return std::filesystem::is_directory(fileName, error);
}

void EncryptHelper::CreateFile(const std::string& fileName, std::string_view content) {
  WriteText(fileName, content);
}

void EncryptHelper::CreateDirectory(const std::string& fileName) {
  // Missing parent folders are created too, and a folder that already exists is no error.
  std::filesystem::create_directories(fileName);
}

void EncryptHelper::WriteText(const std::string& fileName, std::string_view content) {
  std::string error;
  if (!engine::WriteFileAtomically(fileName, content, &error)) {
    throw std::runtime_error("EncryptHelper: cannot write " + fileName + ": " + error);
  }
}

std::string EncryptHelper::ReadText(const std::string& fileName) {
  auto text = engine::ReadWholeFile(fileName);
  if (!text) throw std::runtime_error("EncryptHelper: cannot read " + fileName);
  return *text;
}
