#pragma once
// What the fuzz targets share: one temporary folder, current for the whole run and removed
// at its end, the input written there as a file, and the supplied data copied in.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lisdor::fuzz {

// Makes a fresh temporary folder the current folder, on the first call only.
void EnterFuzzFolder();
// Writes the input as the named file of the current folder.
void WriteInput(std::string_view name, const uint8_t* data, size_t size);
// Copies a supplied data file (data/ of the source tree) into the current folder.
void CopySupplied(std::string_view name);
// Stops the run as a finding when a property does not hold.
inline void Require(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace lisdor::fuzz
