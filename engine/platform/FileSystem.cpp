/*
 * Reads and replaces whole files through POSIX calls and leaves folders and existence checks to
 * std::filesystem. A write goes through a temporary file, fsync, close and rename, in that order,
 * and the text overload and Copy end in that same path. Failures come back as false or nullopt,
 * with a message in `error` where the caller passed one.
 */
#include "engine/platform/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace engine {
namespace fs = std::filesystem;
namespace {

void SetError(std::string* error, const std::string& text) {
  if (error) *error = text;
}

// Reads errno, so it must run before any other call that could change it.
std::string ErrnoText(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write may take fewer bytes than asked: 3000 of 10000 leaves 7000 for the next round.
    data += n;
    size -= size_t(n);
  }
  return true;
}

// Emscripten's file system keeps looking up a file that a rename replaced, and shows it
// again once its successor is moved or removed; there the old file goes first (nothing
// can run between the two calls).
int Rename(const std::string& from, const std::string& to) {
#ifdef __EMSCRIPTEN__
  ::unlink(to.c_str());
#endif
  return ::rename(from.c_str(), to.c_str());
}

void SyncFolder(const std::string& path) {
#ifdef __EMSCRIPTEN__
  // The browser keeps a file past the page only once it is copied into IndexedDB.
  (void)path;
  EM_ASM(if (Module.storeSaves) Module.storeSaves(););
#else
  // The rename changes the folder, not the file's data, so the folder is flushed too; otherwise a
  // power loss could bring the old entry back. A failure here is not reported, as the new file is
  // already in place.
  fs::path folder = fs::path(path).parent_path();
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
#endif
}

}  // namespace

bool FileSystem::Exists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

std::optional<FileSystem::Bytes> FileSystem::ReadAll(const std::string& path, std::string* error) {
  // Plain reads: a folder or an unreadable file is an error to report, never an exception.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    SetError(error, ErrnoText("cannot open", path));
    return std::nullopt;
  }
  Bytes bytes;
  uint8_t buffer[1 << 16];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof(buffer));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      SetError(error, ErrnoText("cannot read", path));
      ::close(fd);
      return std::nullopt;
    }
    // Zero bytes means end of file; an empty file thus yields an empty buffer, not nullopt.
    if (n == 0) break;
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  ::close(fd);
  return bytes;
}

std::optional<std::string> FileSystem::ReadText(const std::string& path, std::string* error) {
  auto bytes = ReadAll(path, error);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

bool FileSystem::WriteAtomic(const std::string& path, const Bytes& bytes, std::string* error) {
  const std::string temp = path + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    SetError(error, ErrnoText("cannot create", temp));
    return false;
  }
  // The data must be on disk before the rename, or a crash could leave the final name on an
  // incomplete file.
  bool ok = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  // The message is built now because close and unlink below may overwrite errno.
  std::string failure = ok ? "" : ErrnoText("cannot write", temp);
  // close runs even after a failed write, so the descriptor isn't leaked, but the first failure's
  // message is kept.
  if (::close(fd) != 0 && ok) {
    ok = false;
    failure = ErrnoText("cannot close", temp);
  }
  if (ok && Rename(temp, path) != 0) {
    ok = false;
    failure = ErrnoText("cannot replace", path);
  }
  if (!ok) {
    ::unlink(temp.c_str());
    SetError(error, failure);
    return false;
  }
  SyncFolder(path);
  return true;
}

bool FileSystem::WriteAtomic(const std::string& path, const std::string& text, std::string* error) {
  return WriteAtomic(path, Bytes(text.begin(), text.end()), error);
}

bool FileSystem::Copy(const std::string& from, const std::string& to, std::string* error) {
  auto bytes = ReadAll(from, error);
  return bytes && WriteAtomic(to, *bytes, error);
}

bool FileSystem::Move(const std::string& from, const std::string& to, std::string* error) {
  if (Rename(from, to) == 0) return true;
  SetError(error, ErrnoText("cannot move", from));
  return false;
}

bool FileSystem::Remove(const std::string& path) {
  std::error_code ec;
  // False also when there was nothing to remove; an empty folder is removed like a file.
  return fs::remove(path, ec);
}

bool FileSystem::CreateDirectories(const std::string& path, std::string* error) {
  std::error_code ec;
  // Folders that already exist are no error, so repeated calls succeed.
  fs::create_directories(path, ec);
  if (ec) {
    SetError(error, "cannot create folder " + path + ": " + ec.message());
    return false;
  }
  return true;
}

}  // namespace engine
