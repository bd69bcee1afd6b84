/*
 * Turns a compiled track cell and a scenario record into Italian text, and traces a cell back to
 * the positions a description wrote for it. cell_words picks a helper by the cell's object code;
 * the helpers unpack the values the compiler packed and show raw values wherever they cannot be
 * unpacked. object_placement gives, for a cell index, the range of written positions that lands
 * there, built from the same position helpers for every kind of object. record_roles sorts each
 * record slot into a role, and record_words and record_clock then render a slot by that role. Any
 * `records` pointer may be null, and the text then names the record instead of its content.
 */
#include "readback/cell_words.h"

#include <cstdio>
#include <type_traits>

#include "common/windows1252.h"
#include "compiler/output/layouts.h"
#include "readback/line_kilometre.h"

namespace scenario {
namespace {

std::string n(int v) { return std::to_string(v); }
std::string n64(int64_t v) { return std::to_string(v); }

// A speed of km/h, or "nessuna" for 0.
std::string speed(int kmh) { return kmh == 0 ? "nessuna" : n(kmh) + " km/h"; }

// Each of the first three values packs left×10 + right, so 45 gives left 4 and right 5. A negative
// value is shown as "?" on both sides.
std::string signal_words(const Cella& c) {
  const int values[3] = {c.valore1, c.valore2, c.valore3};
  std::string left, right;
  for (int i = 0; i < 3; ++i) {
    const char* sep = i ? ", " : "";
    left.append(sep).append(values[i] >= 0 ? n(values[i] / 10) : "?");
    right.append(sep).append(values[i] >= 0 ? n(values[i] % 10) : "?");
  }
  std::string s = "segnale: codici d'aspetto sinistri " + left + ", destri " + right + " (valori " +
                  n(c.valore1) + ", " + n(c.valore2) + ", " + n(c.valore3) + " = sinistro×10 + destro)";
  // valore4 packs the additional value × 10 + kinds, and kinds packs left × 3 + right, each side
  // from 0 to 2. For 75, kinds is 5, which gives left 1, right 2 and additional value 7. Kinds of
  // 9, or a negative valore4, cannot be split, so the raw value is shown.
  const int kinds = c.valore4 % 10;
  if (c.valore4 >= 0 && kinds <= 8) {
    s += "; tipo sinistro " + n(kinds / 3) + ", destro " + n(kinds % 3) + ", valore aggiuntivo " +
         n(c.valore4 / 10);
  } else {
    s += "; valore4 " + n(c.valore4) + " (tipi non ricostruibili)";
  }
  // A signal time of 0 is left out.
  if (c.tempo_segnale) s += "; tempo " + n(c.tempo_segnale);
  return s + ". Il significato dei codici è del simulatore.";
}

// Each rank A, B and C is unpacked by board_speeds. A negative value prints "?" for both sides,
// and a speed of 0 prints "nessuna". For 2512 the left speed is 125 km/h and the right is 60 km/h.
std::string indicator_words(const Cella& c) {
  const int values[3] = {c.valore1, c.valore2, c.valore3};
  const char* ranks[3] = {"A", "B", "C"};
  std::string left, right;
  for (int i = 0; i < 3; ++i) {
    const std::string sep = i ? ", " : "";
    // Narrows back to the 16 bits that board_speeds unpacks.
    const auto speeds = board_speeds(static_cast<int16_t>(values[i]));
    left += sep + ranks[i] + " " + (speeds ? speed(speeds->left) : "?");
    right += sep + ranks[i] + " " + (speeds ? speed(speeds->right) : "?");
  }
  std::string s = "indicatore di velocità massima: sinistra " + left + "; destra " + right;
  // valore4 holds the left stripes × 10 + the right stripes.
  s += "; strisce sinistra " + n(c.valore4 / 10) + ", destra " + n(c.valore4 % 10);
  return s + " (valori " + n(c.valore1) + ", " + n(c.valore2) + ", " + n(c.valore3) + ", " + n(c.valore4) +
         "; una velocità destra da 100 km/h in su o non multipla di 5 non si ricostruisce dalla cella).";
}

// The second speed is added only when valore2 is non-zero.
std::string slowdown_words(const std::string& what, const Cella& c) {
  std::string s = what + ": " + n(c.valore1) + " km/h";
  if (c.valore2) s += ", seconda velocità " + n(c.valore2) + " km/h";
  return s;
}

// The station columns of a record, from its category on. A time of 0 is the
// one a description gives when it gives none.
std::string station_details(const Record& r) {
  std::string s = "categoria " + n(r.tipo_punto) + ", zona " + n(r.inizio_zona) + "–" + n(r.fine_zona) +
                  " m, posizione " + n(r.posizione_punto) + " m, " +
                  (r.orario ? "orario " + clock_text(r.orario) : std::string("senza orario"));
  if (r.allungamento) s += ", zona allungata di 50 m";
  s += "; colonne dato_1 " + n(r.dato_1) + ", dato_2 " + n(r.dato_2) + ", dato_4 " + n(r.dato_4) + ", dato_5 " +
       n(r.dato_5) + ", dato_6 " + n(r.dato_6) + ", dato_7 " + n(r.dato_7) + ", dato_8 " + n(r.dato_8) +
       ", dato_9 " + n(r.dato_9) + ", dato_10 " + n(r.dato_10);
  return s + " (il loro significato è del simulatore).";
}

// Unlike text_slot, slot 0 is excluded here. A station slot runs from 1 up to kFirstSignSlot
// inclusive, so the test's record 81 falls outside.
bool station_slot(int slot) { return slot >= 1 && slot <= kFirstSignSlot; }

std::string station_words(int slot, const DecodedRecords* records) {
  if (!station_slot(slot)) return "fermata di stazione: record " + n(slot) + " fuori dai record delle stazioni.";
  if (!records)
    return "fermata della stazione del record " + n(slot) + " (nome e dati nel file dei record, non letto).";
  // station_slot has already bounded the slot, so it indexes inside the station records.
  const Record& r = records->record[static_cast<size_t>(slot)];
  return "fermata della stazione " + to_utf8(r.nome_punto) + " (record " + n(slot) + "): " + station_details(r);
}

// Accepts slot 0 as well, as text_slot does.
std::string sign_words(int slot, const DecodedRecords* records) {
  if (!text_slot(slot)) return "cartello indicatore: record " + n(slot) + " fuori dai record dei testi.";
  if (!records) return "cartello indicatore: testo nel record " + n(slot) + " (file dei record non letto).";
  return "cartello indicatore: «" + to_utf8(records->record[static_cast<size_t>(slot)].nome_punto) +
         "» (record " + n(slot) + ").";
}

std::string range_words(const PositionRange& r) { return "tra " + n64(r.from) + " e " + n64(r.to) + " m"; }

PositionRange shifted(PositionRange r, int64_t by) { return {r.from + by, r.to + by}; }

// A record is in use when any member is non-zero or its name is non-empty. record_roles uses this
// test to turn unused slots into kEmpty.
bool used(const Record& r) {
  return r.tipo_punto || r.inizio_zona || r.fine_zona || r.posizione_punto || r.dato_1 || !r.nome_punto.empty() ||
         r.dato_4 || r.dato_5 || r.dato_7 || r.dato_8 || r.dato_9 || r.dato_6 || r.dato_10 || r.allungamento ||
         r.dato_2 || r.orario;
}

// The members of a record that are not 0, by their names in the file.
std::string member_words(const Record& r) {
  // Indexed by the visit count `i`, so these names must stay in the order in which
  // layout::record_members visits the members. A member added there needs its name added here at
  // the same place.
  constexpr const char* kNames[] = {"tipo_punto", "inizio_zona", "fine_zona", "posizione_punto", "dato_1",
                                    "nome_punto", "dato_4", "dato_5", "dato_7", "dato_8", "dato_9", "dato_6",
                                    "dato_10", "allungamento", "dato_2", "orario"};
  std::string s;
  size_t i = 0;
  layout::record_members([&](auto member) {
    const auto& value = r.*member;
    std::string text;
    // The choice is made at compile time by member type. A string is shown only when non-empty,
    // converted to UTF-8 and set in «». Every other member is shown only when non-zero.
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
      if (!value.empty()) text = "«" + to_utf8(value) + "»";
    } else if (value != 0) {
      text = n64(value);
    }
    // `i` advances for every member, shown or not, so that it stays aligned with kNames.
    if (!text.empty()) s += (s.empty() ? "" : ", ") + std::string(kNames[i]) + " " + text;
    ++i;
  });
  return s;
}

std::string progressive_words(const Record& r) {
  // The line km is inizio_zona + fine_zona, summed in 64 bits. The test's 1500 and −1500 give 0,
  // which reads "km 0+000".
  std::string s = "progressiva chilometrica: da " + n(r.inizio_zona) + " m il km di linea è la posizione più " +
                  n(r.fine_zona) + " m (km " + line_km_text(int64_t{r.inizio_zona} + r.fine_zona) + " a " +
                  n(r.inizio_zona) + " m); indicatore " + n(r.posizione_punto);
  // Indicator 1 notes the kFlaggedProgressiveMetres that were added to the written value.
  if (r.posizione_punto == 1)
    s += ": al valore scritto si sono aggiunti " + n(kFlaggedProgressiveMetres) + " m";
  return s + ".";
}

}  // namespace

bool text_slot(int slot) { return slot >= 0 && slot <= kFirstSignSlot; }

// Reverses packed = left × 20 + right / 5, so 2512 gives left 125 and right 12 × 5 = 60. The right
// speed is at most 19 × 5 = 95, so a right speed of 100 or more, or one not a multiple of 5,
// cannot round-trip.
std::optional<BoardSpeeds> board_speeds(int16_t packed) {
  if (packed < 0) return std::nullopt;
  return BoardSpeeds{packed / 20, packed % 20 * 5};
}

std::string clock_text(int32_t seconds) {
  char buf[40];
  // Hours are not wrapped at 24, so 25 × 3600 + 1 prints "25:00:01".
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return buf;
}

// kNothing gives the empty string. Codes that no case handles are named by object_name and show
// all four values raw.
std::string cell_words(const Cella& c, const DecodedRecords* records) {
  switch (c.oggetto) {
    case kNothing: return "";
    case kSignal: return signal_words(c);
    case kSpeedIndicator: return indicator_words(c);
    case kSlowdownStart:
      return slowdown_words("inizio rallentamento", c) + "; valore3 " + n(c.valore3) +
             " (il suo significato è del simulatore).";
    case kSlowdownEnd:
      return slowdown_words("fine rallentamento", c) + "; valore3 " + n(c.valore3) +
             " (il suo significato è del simulatore).";
    case kSlowdownWarning:
      return slowdown_words("avviso di rallentamento, " + n(kWarningDistance) + " m prima dell'inizio", c) + ".";
    case kSlowdownApproach:
      return "preavviso di rallentamento: cella " + n(c.valore1) +
             " delle quattro prima dell'avviso (1 la più vicina).";
    case kStationStop: return station_words(c.valore1, records);
    case kMountainMarker: return "segno di montagna (ogni quarta cella di un tratto segnato).";
    case kReductionPositive:
      return "punto di abbattimento: " + n(c.valore1) + " km/h" +
             (c.valore1 == kMarkerSpeed ? " (il valore dei segni che il compilatore aggiunge davanti a segnali "
                                          "e rallentamenti)."
                                        : ".");
    case kReductionZero: return "punto di abbattimento senza velocità.";
    case kDirectionSign: return sign_words(c.valore1, records);
    default:
      return object_name(c.oggetto) + ": valori " + n(c.valore1) + ", " + n(c.valore2) + ", " + n(c.valore3) +
             ", " + n(c.valore4) + " (oggetto sconosciuto al compilatore).";
  }
}

// `written` builds a placement that has a range and no station position, with the words "<what>
// tra <from> e <to> m → cella <index>".
ObjectPlacement object_placement(const Cella& c, int64_t index, const DecodedRecords* records) {
  const std::string to_cell = " → cella " + n64(index);
  const auto written = [&](const std::string& what, PositionRange range) {
    return ObjectPlacement{range, std::nullopt, what + " " + range_words(range) + to_cell};
  };
  switch (c.oggetto) {
    case kSignal:
    case kSpeedIndicator:
    // These objects land in the cell of their own written position. The test's cell 15 gives
    // 676–724 m.
    case kDirectionSign: return written("scritto", object_positions(index));
    case kSlowdownStart: return written("inizio scritto", object_positions(index));
    // An end's row writes the start and the length, and the cell comes from their sum, so only the
    // label differs from the start's.
    case kSlowdownEnd: return written("inizio più lunghezza", object_positions(index));
    case kSlowdownWarning:
      // The description writes the slowdown's start, and the warning lands kWarningDistance before
      // it. The cell's range is therefore moved forward by that distance: cell 1850 gives
      // 93625–93675 m.
      return {shifted(object_positions(index), kWarningDistance), std::nullopt,
              "inizio del rallentamento scritto " + range_words(shifted(object_positions(index), kWarningDistance)) +
                  " → avviso " + n(kWarningDistance) + " m prima, nella cella " + n64(index)};
    case kReductionPositive:
    case kReductionZero: {
      // Cell nearest-even(p / 50), without the 1 the other objects add.
      ObjectPlacement p = written("riga abbattimento scritta", stretch_positions(index));
      // A compiler-added marker carries kMarkerSpeed and has no written row, so both explanations
      // are given.
      if (c.oggetto == kReductionPositive && c.valore1 == kMarkerSpeed)
        p.words += ", o segno del compilatore senza posizione scritta";
      return p;
    }
    case kStationStop: {
      // Without the records, or with a slot outside the stations, only the rule is stated, and
      // neither a range nor a station position is given.
      if (!records || !station_slot(c.valore1))
        return {std::nullopt, std::nullopt, "cella di fermata dalla fine della zona della stazione"};
      const Record& r = records->record[static_cast<size_t>(c.valore1)];
      // The stop cell follows from the zone end, not from the position: 5550 / 50 − 1 gives cell
      // 110, while the position 5000 is reported separately.
      return {std::nullopt, r.posizione_punto,
              "stazione scritta a " + n(r.posizione_punto) + " m; la fermata viene dalla fine della zona, " +
                  n(r.fine_zona) + " m: " + n(r.fine_zona) + " / 50 − 1" + to_cell};
    }
    default: return {};  // derived by the compiler (approach cells, mountain markers), or unknown
  }
}

// Three passes. The first gives the fixed slots their role whatever they hold, and marks the other
// slots empty, station, or other for slot 0. The second marks signs, from the track's sign cells
// or, without a track, from the unbroken run of stations down from kFirstSignSlot. The third turns
// any unused record back to kEmpty.
std::array<RecordRole, kRecordCount> record_roles(const DecodedRecords& records, const DecodedTrack* track) {
  std::array<RecordRole, kRecordCount> roles{};
  for (int slot = 0; slot < kRecordCount; ++slot) {
    const bool in_use = used(records.record[static_cast<size_t>(slot)]);
    RecordRole& role = roles[static_cast<size_t>(slot)];
    if (slot >= kFirstProgressiveSlot && slot < kTrainDataSlot) role = RecordRole::kProgressive;
    else if (slot == kTrainDataSlot) role = RecordRole::kTrainData;
    else if (slot == kScenarioSlot) role = RecordRole::kScenario;
    else if (slot == kTrainSlot) role = RecordRole::kTrain;
    else if (!in_use) role = RecordRole::kEmpty;
    else role = slot == 0 ? RecordRole::kOther : RecordRole::kStation;
  }
  const auto role_of = [&](int slot) -> RecordRole& { return roles[static_cast<size_t>(slot)]; };
  if (track) {
    for (const Cella& c : track->celle)
      if (c.oggetto == kDirectionSign && text_slot(c.valore1)) role_of(c.valore1) = RecordRole::kSign;
  } else {
    // Stops at the first slot that is not a station, such as an empty one. The `slot >= 1` bound
    // keeps slot 0 out of the run.
    for (int slot = kFirstSignSlot; slot >= 1 && role_of(slot) == RecordRole::kStation; --slot)
      role_of(slot) = RecordRole::kSign;
  }
  // This also clears the fixed roles of unused slots, as with the test's empty records 81 and 84.
  for (int slot = 0; slot < kRecordCount; ++slot)
    if (role_of(slot) != RecordRole::kEmpty && !used(records.record[static_cast<size_t>(slot)]))
      role_of(slot) = RecordRole::kEmpty;
  return roles;
}

std::string record_words(const DecodedRecords& records, int slot, RecordRole role) {
  const Record& r = records.record[static_cast<size_t>(slot)];
  switch (role) {
    case RecordRole::kEmpty: return "";
    case RecordRole::kStation: return "stazione " + to_utf8(r.nome_punto) + ": " + station_details(r);
    case RecordRole::kSign: return "testo di un cartello indicatore: «" + to_utf8(r.nome_punto) + "».";
    case RecordRole::kProgressive: return progressive_words(r);
    case RecordRole::kTrainData:
      return "dati del treno: massa frenata " + n(r.inizio_zona) + " %, lunghezza del percorso " + n(r.fine_zona) +
             " m, vetture " + n(r.posizione_punto) + ".";
    case RecordRole::kScenario:
      return "scenario «" + to_utf8(r.nome_punto) + "»: sfondi " + n(r.inizio_zona) + ", " + n(r.posizione_punto) +
             ", " + n(r.fine_zona) + " (uno, due, tre); timbri dell'intestazione " + n(r.dato_4) +
             " e codice pesato " + n(r.orario) + ".";
    case RecordRole::kTrain:
      return "treno «" + to_utf8(r.nome_punto) + "»: ripetizione dei segnali a " + n(r.inizio_zona) + " e " +
             n(r.fine_zona) + " m, codice " + n(r.posizione_punto) + "; sabbia " + n(r.dato_4) +
             "; orologio di partenza " + *record_clock(r, role) + ".";
    // kOther leaves the switch and lists the record's non-zero members.
    case RecordRole::kOther: break;
  }
  return "record senza un ruolo noto: " + member_words(r) + ".";
}

std::optional<std::string> record_clock(const Record& r, RecordRole role) {
  // A station's orario is seconds since midnight, and 0 gives no clock.
  if (role == RecordRole::kStation) return r.orario ? std::optional(clock_text(r.orario)) : std::nullopt;
  if (role != RecordRole::kTrain) return std::nullopt;
  char buf[40];
  // The train's clock is held as three separate hour, minute and second members, printed as they
  // are.
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", r.dato_7, r.dato_8, r.dato_9);
  return buf;
}

}  // namespace scenario
