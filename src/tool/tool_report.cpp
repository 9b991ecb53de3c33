/*
 * Turns the outcome of a data load, held in a DataReport, into French lines marked as fault or
 * notice, and prints the faults alone. The order is fixed: missing files, questionnaire, index,
 * passage file, records, MMH.Lsr, descriptions, RemedVp6.Dta. Nearly all of it comes from the
 * report itself. The wording of a passage fault, however, looks again at the file on disk and at
 * the loaded remedy data, so the report must be described while both are still those of the load.
 */
#include "tool/tool_report.h"

#include <filesystem>
#include <system_error>

#include "platform/cp850.h"
#include "platform/file_names.h"
#include "questionnaire/load_messages.h"
#include "records/dossier_file.h"
#include "records/mmh_file.h"

namespace lisdor::tool {

namespace {

// Empty lines are dropped before a separator is added, so blank rows in a message leave no doubled
// or leading separator: "A", "", "B" with ", " give "A, B".
std::string Joined(const std::vector<std::string>& cp850Lines, const char* separator) {
  std::string out;
  for (const std::string& l : cp850Lines) {
    if (l.empty()) continue;
    if (!out.empty()) out += separator;
    out += Cp850ToUtf8(l);
  }
  return out;
}

std::string PassageFault() {
  // With an error code, file_size reports a failure here instead of throwing.
  std::error_code ec;
  const auto size = std::filesystem::file_size(ResolveName(kPassageFileName), ec);
  // The size is compared first: the divisor message is for a file that does not show a wrong
  // length.
  if (!ec && size != kPassageFileSize) {
    return "Le fichier \"Passage6.Dta\" est défectueux : il compte " + std::to_string(size) +
           " octets au lieu de " + std::to_string(kPassageFileSize) + ".";
  }
  return "Le fichier \"Passage6.Dta\" est défectueux : le diviseur du trait " +
         std::to_string(FirstZeroDivisor(TheRemedyData().passage)) + " est nul.";
}

}  // namespace

std::vector<ReportLine> DescribeDataReport(const DataReport& r) {
  std::vector<ReportLine> lines;
  for (const std::string& name : r.missing) {
    lines.push_back({true, "Il manque dans le répertoire courant le fichier \"" + name + "\"."});
  }
  if (r.anomaly) lines.push_back({true, Joined(QuestAnomalyLines(*r.anomaly), ", ") + "."});
  for (const std::string& text : r.indexLines) {
    lines.push_back({true, Joined(IndexAnomalyLines(text), " : ")});
  }
  if (r.passage == PassageLoad::Faulty) lines.push_back({true, PassageFault()});
  for (const RecordMessage& m : r.recordMessages) {
    lines.push_back({true, Joined(MessageLines(m.text), " ")});
  }
  if (r.recordsChecked && r.dossiers == 0) {
    for (const ReadingNote& note : ReadingNotes(r.dossiersReading)) {
      lines.push_back({note.fault, note.text});
    }
    for (const std::string& note : r.damagedAnswers) lines.push_back({true, note});
  }
  // Only a notice, since the file will be created at the start. The source is compared too, so
  // that nothing is said when the records were read under another name.
  if (r.recordsChecked && r.dossiers == 0 && !r.dossiersOnDisk &&
      r.dossiersReading.source == kDossiersName) {
    lines.push_back({false,
                     "Le fichier \"Dossiers.Lsr\" est absent : il sera créé vide au "
                     "démarrage."});
  }
  // Without an error the count decides: 0 has its own message, 1 to kMmhCapacity - 1 gives the
  // number found, and a full count adds no line.
  if (r.mmh == 0) {
    const int count = r.mmhCount;
    if (count == 0) {
      lines.push_back({true,
                       "La matière médicale \"MMH.Lsr\" est absente ou vide : aucun remède "
                       "ne peut être comparé."});
    } else if (count < kMmhCapacity) {
      lines.push_back({true, "La matière médicale \"MMH.Lsr\" ne compte que " +
                                 std::to_string(count) + " remèdes sur " +
                                 std::to_string(kMmhCapacity) + "."});
    }
  } else {
    // Named here whatever the message above said (some name only "Dossiers").
    lines.push_back({true, "La matière médicale \"MMH.Lsr\" ne peut pas servir (erreur " +
                               std::to_string(r.mmh) + ") : aucun remède ne peut être comparé."});
  }
  if (const auto& d = r.descriptions) {
    if (!d->present) {
      lines.push_back({false,
                       "Le fichier \"MATMED-fr.Txt\" est absent : la matière médicale montre les "
                       "notes des remèdes sans leur description."});
    }
    // Faults are listed whether or not the file is present; the tally below needs it present.
    for (const std::string& fault : d->faults) lines.push_back({true, Cp850ToUtf8(fault) + "."});
    if (d->present) {
      lines.push_back({false, "Le fichier \"MATMED-fr.Txt\" décrit " +
                                  std::to_string(d->described) +
                                  (d->described == 1 ? " remède sur " : " remèdes sur ") +
                                  std::to_string(r.mmhCount) + "."});
    }
  }
  // None of these three outcomes is a fault, as the remedies can be calculated without the file.
  // Other values add no line.
  if (r.remedies == RemedyLoad::Written) {
    lines.push_back({false, "Le fichier \"RemedVp6.Dta\" a été reconstruit à partir de MMH.Lsr."});
  } else if (r.remedies == RemedyLoad::Current) {
    lines.push_back({false, "Le fichier \"RemedVp6.Dta\" est à jour."});
  } else if (r.remedies == RemedyLoad::Unwritable) {
    lines.push_back({false,
                     "Le fichier \"RemedVp6.Dta\" ne peut pas être écrit : les remèdes sont "
                     "calculés à chaque démarrage."});
  }
  return lines;
}

// Describes the report afresh and drops the notices, so a load that gave only notices prints
// nothing.
void PrintFaults(const DataReport& report, std::FILE* out) {
  for (const ReportLine& l : DescribeDataReport(report)) {
    if (l.fault) std::fprintf(out, "%s\n", l.text.c_str());
  }
}

}  // namespace lisdor::tool
