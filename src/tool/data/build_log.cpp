/*
 * Gathers faults as "file:line : message" texts; a line of 0 or less is left out, and an empty
 * file drops the prefix.
 */
#include "tool/data/build_log.h"

#include <utility>

namespace lisdor::data {

void BuildLog::Error(const std::string& file, int line, const std::string& message) {
  std::string text;
  if (!file.empty()) {
    text = file;
    if (line > 0) {
      text += ':';
      text += std::to_string(line);
    }
    text += " : ";
  }
  text += message;
  errors_.push_back(std::move(text));
}

}  // namespace lisdor::data
