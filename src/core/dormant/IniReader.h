#pragma once

#include <map>
#include <string>
#include <string_view>

// INI-style text parsed into sections of key and value pairs, with typed lookups and defaults.
// Section names and keys are held lower-cased (C locale); values keep their text. Nothing in the
// game creates one yet.
class IniReader {
 public:
  using Section = std::map<std::string, std::string>;

  IniReader() = default;

  const std::map<std::string, Section>& Data() const { return m_dicIniData; }

  // Replaces the sections with those of strInfo; empty text keeps what is held.
  void Parse(std::string_view strInfo);

  // The value, matched in lower case; "" when an argument is empty or nothing is there.
  std::string GetValue(std::string_view strSection, std::string_view strKey) const;
  int GetInt(std::string_view strSection, std::string_view strKey, int nDefaule) const;
  float GetFloat(std::string_view strSection, std::string_view strKey, float fDefaule) const;
  double GetDouble(std::string_view strSection, std::string_view strKey, double dDefault) const;
  std::string GetString(std::string_view strSection, std::string_view strKey,
                        std::string_view strDefault) const;

 private:
  std::map<std::string, Section> m_dicIniData;
};
