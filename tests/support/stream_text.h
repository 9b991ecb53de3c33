#pragma once
// What a test wrote into a stream of its own (std::tmpfile), read back whole.

#include <cstdio>
#include <string>

namespace lisdor::test {

inline std::string ReadBack(std::FILE* f) {
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  return text;
}

}  // namespace lisdor::test
