/*
 * Matches the lines of the descriptions file to the remedies by their name fields and gathers the
 * words by remedy number. A faulty line adds a message with its line number and the reading goes
 * on, so one bad line costs only itself.
 */
#include "records/remedy_descriptions.h"

#include <map>

#include "platform/cp850.h"
#include "platform/text_file.h"

namespace lisdor {

namespace {

std::string Fault(int lineNo, const std::string& what) {
  return Utf8ToCp850(std::string(kDescriptionsName) + ", ligne " + std::to_string(lineNo) + " : " +
                     what);
}

bool HasControl(std::string_view text) {
  for (char c : text) {
    // Without the cast, code page 850 letters above 0x7F would be negative where char is signed,
    // and pass for control characters.
    if (static_cast<uint8_t>(c) < 0x20 || c == 0x7F) return true;
  }
  return false;
}

}  // namespace

const std::string& RemedyDescriptions::Of(int n) const {
  // Static because the result is a reference, which must outlive the call.
  static const std::string none;
  return n >= 1 && n < static_cast<int>(text.size()) ? text[static_cast<size_t>(n)] : none;
}

std::string DescriptionLine(const PatientName& name, std::string_view description) {
  return std::string(name.begin(), name.end()) + " " + std::string(description);
}

RemedyDescriptions ReadRemedyDescriptions(const MmhFile& mmh) {
  RemedyDescriptions d;
  const int count = mmh.image && mmh.recordsAvailable ? mmh.Count() : 0;
  // One slot more than the remedies, so that remedy n sits at n; slot 0 stays empty.
  d.text.resize(static_cast<size_t>(count) + 1);
  std::map<std::string, int> byName;
  for (int n = 1; n <= count; ++n) {
    const PatientName name = mmh.image->Name(n);
    byName.emplace(std::string(name.begin(), name.end()), n);
  }
  TextReader reader;
  if (reader.Open(kDescriptionsName) != 0) return d;
  d.present = true;
  std::string line;
  for (int lineNo = 1; reader.ReadLine(line, kNameBytes + 1 + kMaxDescriptionBytes + 1); ++lineNo) {
    // The read limit is one byte above the longest line allowed, which lets an overlong line be
    // told from a full one.
    if (line.size() > kNameBytes + 1 + kMaxDescriptionBytes) {
      d.faults.push_back(Fault(lineNo, "description de plus de " +
                                           std::to_string(kMaxDescriptionBytes) + " caractères"));
      continue;
    }
    // The length is tested first, so that looking for the blank stays inside the line.
    const auto it = line.size() > kNameBytes + 1 && line[kNameBytes] == ' '
                        ? byName.find(line.substr(0, kNameBytes))
                        : byName.end();
    if (it == byName.end()) {
      d.faults.push_back(Fault(lineNo, "pas le nom d'un remède de MMH.Lsr sur 20 caractères"));
      continue;
    }
    const std::string words = line.substr(kNameBytes + 1);
    std::string& slot = d.text[static_cast<size_t>(it->second)];
    // The first good line for a remedy wins; a faulty one leaves the slot empty for a later line
    // to fill.
    if (!slot.empty()) {
      d.faults.push_back(Fault(lineNo, "remède déjà décrit"));
    } else if (words.find_first_not_of(' ') == std::string::npos || HasControl(words)) {
      d.faults.push_back(Fault(lineNo, "description vide ou avec un caractère de contrôle"));
    } else {
      slot = words;
      ++d.described;
    }
  }
  reader.Close();
  return d;
}

}  // namespace lisdor
