#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

// The device's keychain: string values by key that outlive the game's own files. Every
// operation can fail (a locked or damaged store); a failure is told apart from a missing key.
class Keychain {
 public:
  struct Read {
    bool ok = false;                   // false: the store could not be read
    std::optional<std::string> value;  // empty when the key is missing
    std::string error;                 // why it failed
  };

  virtual ~Keychain() = default;
  virtual Read Get(std::string_view key) = 0;
  // False, with the reason in `error` when given, when the value could not be stored; a key or
  // value that is not UTF-8 text is refused so.
  virtual bool Set(std::string_view key, std::string_view value, std::string* error = nullptr) = 0;
  virtual bool Remove(std::string_view key, std::string* error = nullptr) = 0;
};

// A keychain in memory, for tests; it can be told to fail.
class MemoryKeychain : public Keychain {
 public:
  Read Get(std::string_view key) override;
  bool Set(std::string_view key, std::string_view value, std::string* error = nullptr) override;
  bool Remove(std::string_view key, std::string* error = nullptr) override;
  // Every later operation fails while set.
  void SetFailing(bool failing);

 private:
  std::mutex mutex_;
  std::map<std::string, std::string, std::less<>> values_;
  bool failing_ = false;
};

// The desktop keychain: one JSON object of strings in a file of its own, written atomically at
// every change. A damaged file is never overwritten: reads and writes fail until it is mended.
class FileKeychain : public Keychain {
 public:
  explicit FileKeychain(std::filesystem::path file);

  Read Get(std::string_view key) override;
  bool Set(std::string_view key, std::string_view value, std::string* error = nullptr) override;
  bool Remove(std::string_view key, std::string* error = nullptr) override;
  const std::filesystem::path& File() const { return file_; }

 private:
  using Values = std::map<std::string, std::string, std::less<>>;
  bool Load(Values& values, std::string& error) const;
  bool Store(const Values& values, std::string& error) const;
  bool Change(std::string_view key, const std::string* value, std::string* error);

  std::filesystem::path file_;
  std::mutex mutex_;
};

// Where the desktop keychain lives, apart from the game's data folder: $QUESSEL_KEYCHAIN when
// set, else "quessel/keychain.json" in $XDG_CONFIG_HOME, else in ~/.config.
std::filesystem::path DefaultKeychainPath();

// The process's keychain: the one set last, else a FileKeychain at DefaultKeychainPath().
Keychain& GetKeychain();
void SetKeychain(std::shared_ptr<Keychain> keychain);

}  // namespace sdk
