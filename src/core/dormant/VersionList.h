#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A version list of the update flow: entries of a name, ":" and a checksum text, joined by "#".
// Entries keep the order in which their names first entered the list.
class VersionList {
 public:
  using Entry = std::pair<std::string, std::string>;

  // Splits on "#", then each entry on ":"; entries of fewer than two parts are skipped, parts
  // after the second ignored. With exactTwoParts only entries of exactly two parts are kept.
  // A name listed twice throws std::runtime_error.
  static VersionList Parse(std::string_view text, bool exactTwoParts = false);

  const std::vector<Entry>& Entries() const { return entries_; }
  bool Empty() const { return entries_.empty(); }
  const std::string* Find(std::string_view name) const;
  void Set(const std::string& name, const std::string& checksum);  // replaces or appends
  void Remove(std::string_view name);
  void Clear() { entries_.clear(); }
  // The entries joined by "#", without a trailing "#".
  std::string Text() const;

  // Whether a listed name stays inside the folder it is relative to (no absolute path, no
  // climbing out with "..").
  static bool IsSafeName(std::string_view name);
  // The lower-case hexadecimal MD5 of a file; nothing when it cannot be read.
  static std::optional<std::string> Md5OfFile(const std::string& path);
  // Whether the file's MD5 equals the checksum text (compared without regard to case).
  static bool MatchesChecksum(const std::string& path, std::string_view checksum);

 private:
  std::vector<Entry> entries_;
};
