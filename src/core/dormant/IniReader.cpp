/*
 * Splits INI text into lines, files each key under the section last opened, and answers lookups
 * from the resulting map. Parsing and lookup lower-case names with the same helper, so they must
 * change together. The typed getters all go through GetValue, where a missing entry and an empty
 * value look the same, so both lead to the caller's default.
 */
#include "core/dormant/IniReader.h"

#include "core/dormant/TextUtil.h"

void IniReader::Parse(std::string_view strInfo) {
  if (strInfo.empty()) return;
  m_dicIniData.clear();
  std::string current;
  bool haveSection = false;
  size_t start = 0;
  // The bound includes size() so that a last line without a line break is still read; text ending
  // in a break just yields one more empty line, which is skipped.
  while (start <= strInfo.size()) {
    size_t end = strInfo.find('\n', start);
    if (end == std::string_view::npos) end = strInfo.size();
    std::string line = TextUtil::Trim(strInfo.substr(start, end - start));
    start = end + 1;
    if (line.empty() || line[0] == ';') continue;
    if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
      std::string name = line.substr(1, line.size() - 2);
      // An empty name opens nothing, so the keys after "[]" still go to the section before it.
      if (name.empty()) continue;
      current = TextUtil::ToLowerAscii(name);
      haveSection = true;
      // A repeated section header keeps the entries already held and adds to them.
      m_dicIniData.try_emplace(current);
      continue;
    }
    size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string key = line.substr(0, eq);
    if (key.empty() || !haveSection) continue;
    // The first of two equal keys wins. Only the first '=' splits the line, so "a=b=c" stores
    // "b=c" under "a".
    m_dicIniData[current].try_emplace(TextUtil::ToLowerAscii(key), line.substr(eq + 1));
  }
}

std::string IniReader::GetValue(std::string_view strSection, std::string_view strKey) const {
  if (strSection.empty() || strKey.empty()) return {};
  auto section = m_dicIniData.find(TextUtil::ToLowerAscii(strSection));
  if (section == m_dicIniData.end()) return {};
  auto value = section->second.find(TextUtil::ToLowerAscii(strKey));
  return value == section->second.end() ? std::string() : value->second;
}

int IniReader::GetInt(std::string_view strSection, std::string_view strKey, int nDefaule) const {
  return TextUtil::ParseInt(GetValue(strSection, strKey)).value_or(nDefaule);
}

float IniReader::GetFloat(std::string_view strSection, std::string_view strKey,
                          float fDefaule) const {
  auto value = TextUtil::ParseDouble(GetValue(strSection, strKey));
  return value ? static_cast<float>(*value) : fDefaule;
}

double IniReader::GetDouble(std::string_view strSection, std::string_view strKey,
                            double dDefault) const {
  return TextUtil::ParseDouble(GetValue(strSection, strKey)).value_or(dDefault);
}

std::string IniReader::GetString(std::string_view strSection, std::string_view strKey,
                                 std::string_view strDefault) const {
  std::string value = GetValue(strSection, strKey);
  return value.empty() ? std::string(strDefault) : value;
}
