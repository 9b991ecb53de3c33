#pragma once
// A fresh temporary folder made the current folder for one test, removed afterwards,
// with small helpers to write and read fixture files in it.

#include <filesystem>
#include <string>
#include <string_view>

namespace lisdor::test {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

// Writes bytes as they stand into the named file of the current folder.
void WriteFile(const std::string& name, std::string_view bytes);
// The whole content of the named file, or an empty string when it cannot be read.
std::string ReadFile(const std::string& name);
bool FileExists(const std::string& name);

}  // namespace lisdor::test
