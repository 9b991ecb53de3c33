#pragma once
// The faults found while building the data files, each with the source file and line it
// comes from, gathered so that one run reports them all.

#include <string>
#include <vector>

namespace lisdor::data {

class BuildLog {
 public:
  void Error(const std::string& file, int line, const std::string& message);
  void Error(const std::string& message) { Error("", 0, message); }
  bool Ok() const { return errors_.empty(); }
  const std::vector<std::string>& Errors() const { return errors_; }

 private:
  std::vector<std::string> errors_;
};

}  // namespace lisdor::data
