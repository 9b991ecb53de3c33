#pragma once
// JSON for the headless commands: a value read strictly (RFC 8259) into a small tree that
// remembers the line of each value, and a text written as a JSON string.

#include <string>
#include <string_view>
#include <vector>

namespace lisdor::tool {

struct JsonMember;

struct JsonValue {
  enum class Kind { kNull, kBool, kNumber, kString, kArray, kObject };
  Kind kind = Kind::kNull;
  bool boolean = false;
  std::string text;  // a string (UTF-8), or a number as written
  std::vector<JsonValue> items;
  std::vector<JsonMember> members;  // in the order written
  int line = 1;                     // where the value starts
};

// A member of an object. A struct of its own rather than a pair: a pair may not hold the
// value type while that type is still being defined, and clang refuses it.
struct JsonMember {
  std::string name;
  JsonValue value;
};

// Reads the one value that the text holds (blanks around it allowed). On a fault returns
// false with the French reason and its line in error.
bool ReadJson(std::string_view text, JsonValue& value, std::string& error);

// The text between double quotes, with '"', '\' and control characters escaped.
std::string JsonString(std::string_view utf8);

}  // namespace lisdor::tool
