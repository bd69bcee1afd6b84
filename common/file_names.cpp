/*
 * Builds each path of a run from the scenario name and train number, and splits a combined
 * "NOME_TRENO" back into those two.
 */
#include "common/file_names.h"

#include "common/utf8_path.h"

namespace scenario {

FileNames file_names(const std::filesystem::path& folder, const std::string& nome,
                     const std::string& treno) {
  // Only linea_txt and linea_dat use nome alone; every other file shares this stem, for example
  // "Montebrisca_Lurna_7395".
  const std::string train_stem = nome + "_" + treno;
  FileNames n;
  n.linea_txt = folder / path_from_utf8(nome + "_linea.txt");
  n.treno_txt = folder / path_from_utf8(train_stem + "-.txt");
  n.note_txt = folder / path_from_utf8(train_stem + "_note.txt");
  n.rallentamenti_txt = folder / path_from_utf8(train_stem + "_rallentamenti.txt");
  n.scheda_txt = folder / path_from_utf8(train_stem + "_scheda_treno.txt");
  n.linea_dat = folder / path_from_utf8(nome + "_linea.dat");
  n.sim = folder / path_from_utf8(train_stem + ".sim");
  n.dat = folder / path_from_utf8(train_stem + ".dat");
  return n;
}

std::optional<ScenarioName> split_nome_treno(std::string_view nome_treno) {
  const size_t cut = nome_treno.rfind('_');
  // For "Montebrisca_Lurna_7395" the last "_" gives nome "Montebrisca_Lurna" and treno "7395";
  // "_7395", "Montebrisca_" and a name without "_" give nothing.
  if (cut == std::string_view::npos || cut == 0 || cut + 1 == nome_treno.size()) return std::nullopt;
  return ScenarioName{std::string(nome_treno.substr(0, cut)), std::string(nome_treno.substr(cut + 1))};
}

}  // namespace scenario
