#include "common/replace_file.h"

#include <fcntl.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#ifdef _WIN32
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <windows.h>

#include "common/utf8_path.h"
#else
#include <unistd.h>
#endif

namespace scenario {
namespace {

// The system's calls, each with the same meaning on both systems: -1 or
// false with errno set on failure, except where a reason is returned.
#ifdef _WIN32
// Binary mode: the bytes go out as they are, CR LF included.
int create_new(const std::filesystem::path& file) {
  return ::_wopen(file.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}
long write_some(int fd, const char* data, size_t size) {
  return ::_write(fd, data, static_cast<unsigned>(std::min<size_t>(size, 1u << 30)));
}
int flush_to_disk(int fd) { return ::_commit(fd); }
int close_file(int fd) { return ::_close(fd); }
void remove_file(const std::filesystem::path& file) { ::_wunlink(file.c_str()); }
int process_id() { return ::_getpid(); }

std::string windows_reason(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD n = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring words = n > 0 ? std::wstring(text, n) : L"error " + std::to_wstring(error);
  ::LocalFree(text);
  while (!words.empty() && (words.back() == L'\n' || words.back() == L'\r' || words.back() == L'.')) words.pop_back();
  return utf8_of(std::filesystem::path(words));
}

// Replaces the target in one step, and returns only once the new name is
// on the disk (write-through), as the folder's fsync does on POSIX.
std::string rename_over(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return {};
  return windows_reason(::GetLastError());
}
#else
// Created 0666 like a plain create, so that the system applies the
// process's umask itself.
int create_new(const std::filesystem::path& file) {
  return ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}
long write_some(int fd, const char* data, size_t size) { return ::write(fd, data, size); }
int flush_to_disk(int fd) { return ::fsync(fd); }
int close_file(int fd) { return ::close(fd); }
void remove_file(const std::filesystem::path& file) { ::unlink(file.c_str()); }
int process_id() { return ::getpid(); }

// Makes the rename itself durable.
std::string sync_folder(const std::filesystem::path& target) {
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return std::strerror(errno);
  const int err = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return err == 0 ? std::string() : std::strerror(err);
}

std::string rename_over(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) return std::strerror(errno);
  return sync_folder(to);
}
#endif

// Writes everything, retrying short writes and interrupted calls.
int write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const long n = write_some(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return 0;
}

}  // namespace

std::optional<IoError> replace_file(const std::filesystem::path& target, std::string_view bytes) {
  FileReplacement file(target);
  file.write(bytes);
  return file.commit();
}

// A name of our own in the target's folder: a rename is atomic only within
// one file system. Creating it exclusively keeps the name ours.
FileReplacement::FileReplacement(std::filesystem::path target) : target_(std::move(target)) {
  static std::atomic<unsigned> counter{0};
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::filesystem::path name = target_;
    name += ".tmp-" + std::to_string(process_id()) + "-" + std::to_string(counter++);
    fd_ = create_new(name);
    if (fd_ >= 0) {
      temp_ = std::move(name);
      return;
    }
    if (errno != EEXIST) break;
  }
  failure_ = std::strerror(errno);
}

FileReplacement::~FileReplacement() { discard(); }

void FileReplacement::write(std::string_view bytes) {
  if (failure_.empty()) {
    if (const int err = write_all(fd_, bytes)) failure_ = std::strerror(err);
  }
}

std::optional<IoError> FileReplacement::commit() {
  if (failure_.empty() && flush_to_disk(fd_) != 0) failure_ = std::strerror(errno);
  if (fd_ >= 0 && close_file(fd_) != 0 && failure_.empty()) failure_ = std::strerror(errno);
  fd_ = -1;
  if (failure_.empty()) {
    const std::string reason = rename_over(temp_, target_);
    if (reason.empty()) {
      temp_.clear();  // renamed: nothing left to remove
      return std::nullopt;
    }
    failure_ = reason;
  }
  discard();
  return IoError{target_, failure_};
}

void FileReplacement::discard() {
  if (fd_ >= 0) close_file(fd_);
  fd_ = -1;
  if (!temp_.empty()) remove_file(temp_);
  temp_.clear();
}

}  // namespace scenario
