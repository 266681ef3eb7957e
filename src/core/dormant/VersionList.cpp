#include "core/dormant/VersionList.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

#include "core/dormant/TextUtil.h"

VersionList VersionList::Parse(std::string_view text, bool exactTwoParts) {
  VersionList list;
  for (const std::string& entry : TextUtil::ConventString2StringBySplitSign(text, '#')) {
    std::vector<std::string> parts = TextUtil::ConventString2StringBySplitSign(entry, ':');
    if (parts.size() < 2 || (exactTwoParts && parts.size() != 2)) continue;
    if (list.Find(parts[0]) != nullptr) {
      throw std::runtime_error("version list names " + parts[0] + " twice");
    }
    list.entries_.emplace_back(parts[0], parts[1]);
  }
  return list;
}

const std::string* VersionList::Find(std::string_view name) const {
  for (const Entry& entry : entries_) {
    if (entry.first == name) return &entry.second;
  }
  return nullptr;
}

void VersionList::Set(const std::string& name, const std::string& checksum) {
  for (Entry& entry : entries_) {
    if (entry.first == name) {
      entry.second = checksum;
      return;
    }
  }
  entries_.emplace_back(name, checksum);
}

void VersionList::Remove(std::string_view name) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->first == name) {
      entries_.erase(it);
      return;
    }
  }
}

std::string VersionList::Text() const {
  std::string out;
  for (const Entry& entry : entries_) {
    if (!out.empty()) out += "#";
    out += entry.first + ":" + entry.second;
  }
  return out;
}

bool VersionList::IsSafeName(std::string_view name) {
  if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
  if (name.size() > 1 && name[1] == ':') return false;
  std::string clean(name);
  for (char& c : clean) {
    if (c == '\\') c = '/';
  }
  std::filesystem::path normal = std::filesystem::path(clean).lexically_normal();
  return !normal.empty() && *normal.begin() != ".." && normal != std::filesystem::path(".");
}

std::optional<std::string> VersionList::Md5OfFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                 EVP_MD_CTX_free);
  if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) return std::nullopt;
  std::string buffer(64 * 1024, '\0');
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    std::streamsize got = in.gcount();
    if (got > 0) EVP_DigestUpdate(context.get(), buffer.data(), static_cast<size_t>(got));
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1) return std::nullopt;
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 15];
  }
  return out;
}

bool VersionList::MatchesChecksum(const std::string& path, std::string_view checksum) {
  auto md5 = Md5OfFile(path);
  return md5 && *md5 == TextUtil::ToLowerAscii(TextUtil::Trim(checksum));
}
