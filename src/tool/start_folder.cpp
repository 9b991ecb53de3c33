/*
 * Keeps the start folder in one function-local static, which NoteStartFolder must set before the
 * process changes folder, for InStartFolder to read.
 */
#include "tool/start_folder.h"

#include <filesystem>
#include <system_error>

namespace lisdor::tool {

namespace {

std::filesystem::path& StartFolder() {
  static std::filesystem::path folder;
  return folder;
}

}  // namespace

void NoteStartFolder() {
  std::error_code ec;
  StartFolder() = std::filesystem::current_path(ec);
}

std::string InStartFolder(const std::string& name) {
  const std::filesystem::path path(name);
  // The start folder stays empty when current_path failed; names then pass unchanged.
  if (name == "-" || path.is_absolute() || StartFolder().empty()) return name;
  return (StartFolder() / path).string();
}

}  // namespace lisdor::tool
