#include "common/read_whole_file.h"

#include <fcntl.h>

#include <cerrno>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace scenario {
namespace {

// The system's open and read. On Windows the file name is wide, and the
// file is opened in binary mode, so that its bytes come as they are (no
// CR LF folded, no end at a Ctrl+Z).
#ifdef _WIN32
int open_for_reading(const std::filesystem::path& file) {
  return ::_wopen(file.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}
long read_some(int fd, char* buffer, unsigned size) { return ::_read(fd, buffer, size); }
void close_file(int fd) { ::_close(fd); }
#else
int open_for_reading(const std::filesystem::path& file) { return ::open(file.c_str(), O_RDONLY | O_CLOEXEC); }
long read_some(int fd, char* buffer, unsigned size) { return ::read(fd, buffer, size); }
void close_file(int fd) { ::close(fd); }
#endif

}  // namespace

std::optional<std::string> read_whole_file(const std::filesystem::path& file) {
  const int fd = open_for_reading(file);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  char buffer[1 << 16];
  for (;;) {
    const long n = read_some(fd, buffer, sizeof buffer);
    if (n > 0) {
      bytes.append(buffer, static_cast<size_t>(n));
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      const int err = errno;
      close_file(fd);
      errno = err;
      return std::nullopt;
    }
  }
  close_file(fd);
  return bytes;
}

}  // namespace scenario
