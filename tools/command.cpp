/*
 * Declares on a CLI11 subcommand the arguments the scenario commands share: NOME and TRENO as
 * required positionals, a folder option, path options read through path_from_utf8, and the
 * --ignore/--werror policy. Each option binds to storage the caller owns, which must still exist
 * when parsing runs.
 */
#include "tools/command.h"

#include <CLI/CLI.hpp>

#include "common/utf8_path.h"

namespace scenario::tools {

void add_scenario_arguments(CLI::App* command, std::string& nome, std::string& treno, std::filesystem::path& dir,
                            const char* dir_help) {
  command->add_option("NOME", nome, "nome dello scenario")->required();
  command->add_option("TRENO", treno, "numero del treno")->required();
  add_path_option(command, "--dir", dir, dir_help);
}

CLI::Option* add_path_option(CLI::App* command, const std::string& name, std::filesystem::path& path,
                             const std::string& help) {
  // The path is captured by reference and set only when the option is given, so an absent option
  // leaves the caller's default in place.
  return command->add_option_function<std::string>(
      name, [&path](const std::string& text) { path = path_from_utf8(text); }, help);
}

void add_policy_options(CLI::App* command, CheckPolicy& policy) {
  command
      ->add_option("--ignore", policy.ignore,
                   "non mostra gli avvisi di questo nome (il nome è tra [] in fondo all'avviso); ripetibile")
      ->check(CLI::IsMember(warning_names()))
      ->option_text("NOME");
  command->add_flag("--werror", policy.werror, "gli avvisi contano come errori");
}

}  // namespace scenario::tools
