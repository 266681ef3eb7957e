#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <cstring>

namespace engine {

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error) {
  auto fail = [&](const std::string& what) {
    if (error != nullptr) *error = what + ": " + std::strerror(errno);
    return false;
  };
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::filesystem::path temp = path;
  temp += ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot create " + temp.string());
  const char* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      int saved = errno;
      ::close(fd);
      ::unlink(temp.c_str());
      errno = saved;
      return fail("cannot write " + temp.string());
    }
    data += written;
    left -= static_cast<size_t>(written);
  }
  if (::fsync(fd) != 0) {
    int saved = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    errno = saved;
    return fail("cannot flush " + temp.string());
  }
  if (::close(fd) != 0) {
    ::unlink(temp.c_str());
    return fail("cannot close " + temp.string());
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    int saved = errno;
    ::unlink(temp.c_str());
    errno = saved;
    return fail("cannot replace " + path.string());
  }
  // Flush the folder too, so the rename itself survives a power loss. The new file is already
  // whole and in place, so a folder that cannot be flushed is not a failure of the write.
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  bool tooLarge = false;
  return ReadFileUpTo(path, std::numeric_limits<size_t>::max() - 1, tooLarge);
}

std::optional<std::string> ReadFileUpTo(const std::filesystem::path& path, size_t maxBytes, bool& tooLarge) {
  tooLarge = false;
  // Only a regular file: a folder or a device would read as empty or never end.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  if (status.st_size > 0 && static_cast<uint64_t>(status.st_size) > maxBytes) {
    ::close(fd);
    tooLarge = true;
    return std::nullopt;
  }
  std::string bytes;
  bytes.reserve(static_cast<size_t>(status.st_size));
  char buffer[1 << 16];
  while (true) {
    // At most one byte past the bound: a file that grows under the read is caught too.
    const size_t want = std::min(sizeof buffer, maxBytes + 1 - bytes.size());
    const ssize_t got = ::read(fd, buffer, want);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      ::close(fd);
      return std::nullopt;  // a read error is not an end of file
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
    if (bytes.size() > maxBytes) {
      ::close(fd);
      tooLarge = true;
      return std::nullopt;
    }
  }
  ::close(fd);
  return bytes;
}

namespace {

// "<path>.<tag>-N" for N = 1, 2, ...; past this many the folder is taken to be unusable.
constexpr int kMostCopies = 10000;

std::filesystem::path Sibling(const std::filesystem::path& path, std::string_view tag, int n) {
  std::filesystem::path sibling = path;
  sibling += "." + std::string(tag) + "-" + std::to_string(n);
  return sibling;
}

void FlushFolderOf(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

// Writes bytes into a new file that must not exist yet; false (errno set) when it exists or
// cannot be written whole; a part-written file is removed.
bool WriteNewFile(const std::filesystem::path& path, std::string_view bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const char* data = bytes.data();
  size_t left = bytes.size();
  bool whole = true;
  while (left > 0) {
    ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      whole = false;
      break;
    }
    data += written;
    left -= static_cast<size_t>(written);
  }
  whole = whole && ::fsync(fd) == 0;
  const int saved = errno;
  whole = ::close(fd) == 0 && whole;
  if (!whole) {
    ::unlink(path.c_str());
    errno = saved;
  }
  return whole;
}

}  // namespace

bool PrepareWritableFolder(const std::filesystem::path& folder, std::string* error) {
  auto fail = [&](const std::string& what) {
    if (error != nullptr) *error = folder.string() + ": " + what;
    return false;
  };
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (!std::filesystem::is_directory(folder, ec)) {
    return fail(ec ? ec.message() : std::filesystem::exists(folder) ? "not a folder" : "missing");
  }
  const std::filesystem::path probe = folder / ".write-check";
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(std::string("no file can be made in it: ") + std::strerror(errno));
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

std::optional<std::filesystem::path> KeepCopy(const std::filesystem::path& path,
                                              std::string_view bytes, std::string_view tag,
                                              std::string* error) {
  for (int n = 1; n <= kMostCopies; ++n) {
    const std::filesystem::path copy = Sibling(path, tag, n);
    if (WriteNewFile(copy, bytes)) {
      FlushFolderOf(copy);
      return copy;
    }
    if (errno != EEXIST) {
      if (error != nullptr) *error = "cannot write " + copy.string() + ": " + std::strerror(errno);
      return std::nullopt;
    }
    if (ReadWholeFile(copy) == bytes) return copy;  // kept already
  }
  if (error != nullptr) *error = "no free name for a copy of " + path.string();
  return std::nullopt;
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                               std::string_view tag, std::string* error) {
  for (int n = 1; n <= kMostCopies; ++n) {
    const std::filesystem::path aside = Sibling(path, tag, n);
    // A hard link never replaces what is there; the original name goes once the new one exists.
    if (::link(path.c_str(), aside.c_str()) == 0) {
      if (::unlink(path.c_str()) != 0) {
        const int saved = errno;
        ::unlink(aside.c_str());
        if (error != nullptr) {
          *error = "cannot remove " + path.string() + ": " + std::strerror(saved);
        }
        return std::nullopt;
      }
      FlushFolderOf(aside);
      return aside;
    }
    if (errno == EEXIST) continue;
    // A file system without hard links: an exclusive copy, then the original goes.
    const int linkError = errno;
    std::optional<std::string> bytes = ReadWholeFile(path);
    if (bytes && WriteNewFile(aside, *bytes)) {
      if (::unlink(path.c_str()) == 0) {
        FlushFolderOf(aside);
        return aside;
      }
      const int saved = errno;
      ::unlink(aside.c_str());
      errno = saved;
    } else if (errno == EEXIST) {
      continue;
    } else if (!bytes) {
      errno = linkError;
    }
    if (error != nullptr) {
      *error = "cannot move " + path.string() + " to " + aside.string() + ": " +
               std::strerror(errno);
    }
    return std::nullopt;
  }
  if (error != nullptr) *error = "no free name to move " + path.string() + " aside";
  return std::nullopt;
}

}  // namespace engine
