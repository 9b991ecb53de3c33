#pragma once
// The program's status line: the key definitions by help context and the hints.

#include <string>
#include <vector>

#include "tv/status_line.h"

namespace lisdor {

// The definitions, searched in order (CP850 texts).
std::vector<TStatusDef> ExpertStatusDefs();
// The hint of a help context (CP850), empty for most.
std::string ExpertHint(uint16_t helpCtx);

class TExpertStatusLine : public TStatusLine {
 public:
  explicit TExpertStatusLine(const TRect& bounds);
  std::string Hint(uint16_t context) const override { return ExpertHint(context); }
};

}  // namespace lisdor
