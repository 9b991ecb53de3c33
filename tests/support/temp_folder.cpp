/*
 * Gives a test an empty current folder of its own and, on destruction, returns to the previous one
 * before deleting it. The file helpers take names relative to the current folder, so they work
 * inside it while a TempFolder lives.
 */
#include "temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace lisdor::test {

TempFolder::TempFolder() : previous_(std::filesystem::current_path()) {
  std::string pattern = (std::filesystem::temp_directory_path() / "lisdor-test-XXXXXX").string();
  // mkdtemp writes the final name over the six X's, so it needs a modifiable buffer, which then
  // holds the path.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  std::filesystem::current_path(path_);
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // With ec a failure is not thrown here: an exception leaving a destructor would end the program.
  std::filesystem::current_path(previous_, ec);
  // Restore write bits first so that read-only fixtures can be removed.
  for (auto& e : std::filesystem::recursive_directory_iterator(path_, ec)) {
    std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
  }
  // The iterator visits what the folder holds, not the folder itself, which must be writable for
  // its entries to be removed.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

void WriteFile(const std::string& name, std::string_view bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool FileExists(const std::string& name) { return std::filesystem::exists(name); }

}  // namespace lisdor::test
