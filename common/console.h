// The program's arguments and standard streams, the same on every system:
// arguments as UTF-8, and streams that carry their bytes as they are.
#pragma once

#include <string>
#include <vector>

namespace scenario {

// The arguments as UTF-8, the program's name first. On Windows they are
// read from the wide command line, so that any folder name a user types
// arrives whole; elsewhere they are argv as given.
std::vector<std::string> utf8_arguments(int argc, char** argv);

// Standard input and output in binary mode (on Windows no CR LF added or
// taken away: the language server's framing counts bytes), and a console
// that shows the UTF-8 the programs write.
void prepare_standard_streams();

}  // namespace scenario
