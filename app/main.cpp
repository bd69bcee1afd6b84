// montebrisca_lurna: writes the scenario's source texts beside the executable
// and compiles them into the files the simulator loads.
#include <sstream>
#include <string>
#include <vector>

#include "app/builder_screen.h"
#include "app/run_builder.h"
#include "app/run_report.h"
#include "common/console.h"
#include "common/exit_status.h"
#include "common/program_folder.h"

namespace {

// Shown whole by --help and -h, and again after the message for an unexpected argument.
constexpr const char* kUsage =
    "Usage: montebrisca_lurna [-h | --help | --version]\n"
    "\n"
    "Writes the scenario Montebrisca_Lurna, train 7395, into the folder of this\n"
    "executable: the line and train descriptions (read back and deleted), the\n"
    "train card, the slowdown order and the line notes, then the compiled files\n"
    "Montebrisca_Lurna_linea.dat, Montebrisca_Lurna_7395.sim and\n"
    "Montebrisca_Lurna_7395.dat.\n"
    "\n"
    "Exit status: 0 done; 1 a file could not be written; 2 usage error;\n"
    "3 the scenario's data holds an error (\" Errore n. \" on stderr).\n";

}  // namespace

int main(int argc, char** argv) {
  scenario::prepare_standard_streams();
  const std::vector<std::string> args = scenario::utf8_arguments(argc, argv);
  scenario::BuilderScreen screen;
  // Only a lone "--help", "-h" or "--version" is accepted; for example "--help x" gives three
  // arguments and falls through to the usage error, naming "--help".
  if (args.size() > 1) {
    if (args.size() == 2 && (args[1] == "--help" || args[1] == "-h")) {
      screen.inform(kUsage);
      return scenario::builder_exit::kOk;
    }
    if (args.size() == 2 && args[1] == "--version") {
      screen.inform(std::string("montebrisca_lurna ") + SCENARIO_VERSION + "\n");
      return scenario::builder_exit::kOk;
    }
    // Returns before show_waiting, so a usage error prints no "Attendere" and writes no file.
    screen.warn("montebrisca_lurna: unexpected argument '" + args[1] + "'\n" + kUsage);
    return scenario::builder_exit::kUsage;
  }

  // The files go beside the executable, whatever the working directory.
  const auto folder = scenario::program_folder();
  if (!folder) {
    screen.warn("montebrisca_lurna: cannot find the folder of the program\n");
    return scenario::builder_exit::kIo;
  }

  // Shown and flushed before run_builder holds the thread.
  screen.show_waiting();
  scenario::CompilationState state;
  const scenario::CompileOutcome outcome = scenario::run_builder(*folder, state);
  std::ostringstream report;
  // report_run chooses the exit status and writes any message into report; an empty report shows
  // nothing, so a run without faults prints only "Attendere".
  const int status = scenario::report_run(outcome, state, report);
  if (!report.str().empty()) screen.warn(report.str());
  return status;
}
