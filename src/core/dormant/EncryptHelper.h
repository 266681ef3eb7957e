#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Stores one object per file as enciphered JSON text (AES-ECB with PKCS#7 padding, then standard
// Base64 on one line) and reads it back into a given type. The key is the setting
// "dormant.encryptKey" (16, 24 or 32 bytes). Nothing is caught: a missing file, text that is not
// Base64, a bad key or padding, or JSON that does not fit the type raise to the caller.
// Types are serialised through nlohmann::json (to_json / from_json, or the
// NLOHMANN_DEFINE_TYPE_* macros naming the public members).
class EncryptHelper {
 public:
  static std::string key();

  template <class T>
  static void SetData(const std::string& fileName, const T& pObject) {
    WriteText(fileName, RijndaelEncrypt(SerializeObject(pObject), key()));
  }
  template <class T>
  static T GetData(const std::string& fileName) {
    return DeserializeObject<T>(RijndaelDecrypt(ReadText(fileName), key()));
  }

  template <class T>
  static std::string SerializeObject(const T& pObject) {
    return nlohmann::json(pObject).dump();
  }
  template <class T>
  static T DeserializeObject(std::string_view pString) {
    return nlohmann::json::parse(pString).get<T>();
  }

  static std::string RijndaelEncrypt(std::string_view pString, std::string_view pKey);
  static std::string RijndaelDecrypt(std::string_view pString, std::string_view pKey);

  static bool IsFileExists(const std::string& fileName);
  static bool IsDirectoryExists(const std::string& fileName);
  static void CreateFile(const std::string& fileName, std::string_view content);
  static void CreateDirectory(const std::string& fileName);

 private:
  static void WriteText(const std::string& fileName, std::string_view content);
  static std::string ReadText(const std::string& fileName);
};
