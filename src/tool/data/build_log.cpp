#include "tool/data/build_log.h"

namespace lisdor::data {

void BuildLog::Error(const std::string& file, int line, const std::string& message) {
  std::string text;
  if (!file.empty()) {
    text = file;
    if (line > 0) text += ":" + std::to_string(line);
    text += " : ";
  }
  errors_.push_back(text + message);
}

}  // namespace lisdor::data
