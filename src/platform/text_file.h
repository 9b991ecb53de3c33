#pragma once
// Reads a text file of the current folder line by line, as bytes (code page 850).
// Lines end with CR LF or LF; a line longer than the limit is cut and its rest skipped.

#include <cstdio>
#include <string>
#include <string_view>

namespace lisdor {

class TextReader {
 public:
  TextReader() = default;
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;
  ~TextReader();

  // Opens the named file (looked up without regard to case). DOS result code.
  int Open(std::string_view name);
  // Reads the next line into line, keeping at most maxBytes bytes. False at end of file.
  // A read error ends the program with the fatal input/output error report.
  bool ReadLine(std::string& line, size_t maxBytes);
  int Close();

 private:
  std::FILE* f_ = nullptr;
  std::string name_;
  char* buffer_ = nullptr;  // the raw line, grown by getdelim
  size_t capacity_ = 0;
};

}  // namespace lisdor
