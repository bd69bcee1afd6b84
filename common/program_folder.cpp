#include "common/program_folder.h"

#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace scenario {

#ifdef _WIN32
// The module's own file name, wide, so that any folder name comes whole; a
// name longer than the buffer is asked for again with a larger one.
std::optional<std::filesystem::path> program_folder() {
  std::wstring exe(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = ::GetModuleFileNameW(nullptr, exe.data(), static_cast<DWORD>(exe.size()));
    if (n == 0) return std::nullopt;
    if (n < exe.size()) {
      exe.resize(n);
      return std::filesystem::path(exe).parent_path();
    }
    if (exe.size() >= 32768) return std::nullopt;
    exe.resize(exe.size() * 2);
  }
}
#else
std::optional<std::filesystem::path> program_folder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return std::nullopt;
  return exe.parent_path();
}
#endif

}  // namespace scenario
