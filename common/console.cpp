/*
 * Implements the console helpers per system: on Windows the arguments are read from the wide
 * command line as UTF-8, and the streams are set to binary with UTF-8 console code pages;
 * elsewhere argv is copied and the streams are left alone.
 */
#include "common/console.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "common/utf8_path.h"
#endif

namespace scenario {

#ifdef _WIN32
std::vector<std::string> utf8_arguments(int, char**) {
  int count = 0;
  // The array is freed with LocalFree once each argument is copied.
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(utf8_of(std::filesystem::path(wide[i])));
  ::LocalFree(wide);
  return arguments;
}

void prepare_standard_streams() {
  for (FILE* stream : {stdin, stdout, stderr}) ::_setmode(::_fileno(stream), _O_BINARY);
  ::SetConsoleOutputCP(CP_UTF8);
  ::SetConsoleCP(CP_UTF8);
}
#else
std::vector<std::string> utf8_arguments(int argc, char** argv) { return {argv, argv + argc}; }

void prepare_standard_streams() {}
#endif

}  // namespace scenario
