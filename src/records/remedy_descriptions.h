#pragma once
// The remedies' descriptions, one line of words for each, from the file MATMED-fr.Txt beside
// the materia medica: a line is the remedy's 20-character name as MMH.Lsr holds it, a
// blank, then its description (code page 850). The file is optional: without it, or for a
// remedy it does not name, there is no description. Does no input and no drawing.

#include <string>
#include <string_view>
#include <vector>

#include "records/dossier_file.h"

namespace lisdor {

inline constexpr std::string_view kDescriptionsName = "MATMED-fr.Txt";
// A line holds at most the name, its blank and this many bytes of description.
inline constexpr size_t kMaxDescriptionBytes = 600;

struct RemedyDescriptions {
  bool present = false;             // the file could be opened
  std::vector<std::string> text;    // remedy n (1..count of the materia medica) at n; "" for none
  std::vector<std::string> faults;  // French, one a faulty line (code page 850)
  int described = 0;                // remedies that have a description

  // The description of remedy n, or "" when it has none.
  const std::string& Of(int n) const;
};

// The line of the file for a remedy: its name field, a blank, its description.
std::string DescriptionLine(const PatientName& name, std::string_view description);

// Reads the descriptions file of the current folder for the remedies of mmh. A line whose
// name is no remedy's, a remedy named twice, an empty description or a control character is
// a fault; such a line is left out.
RemedyDescriptions ReadRemedyDescriptions(const MmhFile& mmh);

}  // namespace lisdor
