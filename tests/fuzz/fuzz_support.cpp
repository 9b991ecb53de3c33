/*
 * Keeps the folder's path in a function-local static, empty until EnterFuzzFolder fills it and
 * read again by RemoveFolder at exit. WriteInput and CopySupplied work on relative names, so
 * EnterFuzzFolder must come first.
 */
#include "fuzz_support.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace lisdor::fuzz {

namespace fs = std::filesystem;

namespace {

fs::path& Folder() {
  static fs::path folder;
  return folder;
}

void RemoveFolder() {
  std::error_code ec;
  // Steps out of the folder before deleting it; the error code keeps a failure from throwing
  // during exit.
  fs::current_path(fs::temp_directory_path(), ec);
  fs::remove_all(Folder(), ec);
}

}  // namespace

void EnterFuzzFolder() {
  if (!Folder().empty()) return;
  std::string pattern = (fs::temp_directory_path() / "lisdor-fuzz-XXXXXX").string();
  Require(mkdtemp(pattern.data()) != nullptr);
  Folder() = pattern;
  fs::current_path(Folder());
  atexit(RemoveFolder);
}

void WriteInput(std::string_view name, const uint8_t* data, size_t size) {
  std::ofstream out(std::string(name), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  Require(static_cast<bool>(out));
}

void CopySupplied(std::string_view name) {
  const fs::path from = fs::path(LISDOR_SOURCE_DIR) / "data" / name;
  fs::copy_file(from, name, fs::copy_options::overwrite_existing);
  // A read-only source may pass its permissions on, and the copy must stay writable for later
  // overwrites.
  fs::permissions(name, fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace lisdor::fuzz
