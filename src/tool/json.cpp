/*
 * Reads JSON text into a tree of JsonValue and escapes text for writing. The reader descends
 * recursively: Value looks at one character and hands over to the method for that kind, and Object
 * and Array call Value again for their contents. All of them move one shared cursor forward and
 * never back. The first failure stores its reason and returns false through every level, up to
 * Document, which adds the line.
 */
#include "tool/json.h"

#include <cstdio>
#include <utility>

#include "platform/cp850.h"

namespace lisdor::tool {

namespace {

// Deeper nesting than any file of records needs is refused rather than risking the stack.
constexpr int kMaxDepth = 64;

// Serves for one text, which it views without copying, so the text must outlive it. Each parsing
// method leaves the cursor just after what it took.
class Reader {
 public:
  explicit Reader(std::string_view text) : s_(text) {}

  bool Document(JsonValue& v, std::string& error) {
    SkipBlanks();
    if (!Value(v, 0)) {
      error = "ligne " + std::to_string(line_) + " : " + error_;
      return false;
    }
    SkipBlanks();
    // One value is the whole document, so anything but blanks after it is a fault.
    if (at_ < s_.size()) {
      error = "ligne " + std::to_string(line_) + " : texte en trop après la fin du JSON";
      return false;
    }
    return true;
  }

 private:
  // Returns false so that a caller can store the reason and give up in one statement.
  bool Fail(const std::string& why) {
    error_ = why;
    return false;
  }

  // The only place that counts lines. That is enough, because a raw line break inside a string is
  // refused and one anywhere else is a blank.
  void SkipBlanks() {
    while (at_ < s_.size()) {
      const char c = s_[at_];
      if (c == '\n') {
        ++line_;
      } else if (c != ' ' && c != '\t' && c != '\r') {
        break;
      }
      ++at_;
    }
  }

  bool Literal(std::string_view word) {
    // Near the end substr just gives a shorter piece, which does not match. What follows the word
    // is left to the caller: in "truex" the x is refused there.
    if (s_.substr(at_, word.size()) != word) return Fail("ce n'est pas du JSON");
    at_ += word.size();
    return true;
  }

  // Expects the blanks before the value to be skipped, so that the line noted is the one where the
  // value starts, even if it runs over several.
  bool Value(JsonValue& v, int depth) {
    v.line = line_;
    if (at_ >= s_.size()) return Fail("le JSON s'arrête trop tôt");
    const char c = s_[at_];
    if (c == '{' || c == '[') {
      // The outermost value has depth 0, so 64 nested objects or arrays are accepted and the 65th
      // is refused.
      if (depth >= kMaxDepth) return Fail("le JSON est imbriqué trop profondément");
      return c == '{' ? Object(v, depth + 1) : Array(v, depth + 1);
    }
    if (c == '"') {
      v.kind = JsonValue::Kind::kString;
      return String(v.text);
    }
    if (c == '-' || (c >= '0' && c <= '9')) return Number(v);
    if (c == 't' || c == 'f') {
      v.kind = JsonValue::Kind::kBool;
      v.boolean = c == 't';
      return Literal(c == 't' ? "true" : "false");
    }
    if (c == 'n') {
      v.kind = JsonValue::Kind::kNull;
      return Literal("null");
    }
    return Fail("ce n'est pas du JSON");
  }

  bool Object(JsonValue& v, int depth) {
    v.kind = JsonValue::Kind::kObject;
    ++at_;
    SkipBlanks();
    // The empty object is settled before the loop. Inside it a name is required each time, which
    // refuses a comma before the closing brace.
    if (at_ < s_.size() && s_[at_] == '}') {
      ++at_;
      return true;
    }
    for (;;) {
      SkipBlanks();
      if (at_ >= s_.size() || s_[at_] != '"')
        return Fail("un nom de champ entre guillemets est attendu");
      std::string key;
      if (!String(key)) return false;
      SkipBlanks();
      if (at_ >= s_.size() || s_[at_] != ':')
        return Fail("« : » est attendu après un nom de champ");
      ++at_;
      SkipBlanks();
      JsonValue member;
      if (!Value(member, depth)) return false;
      // Repeated names are all kept, in order; whether they are allowed is for the caller to
      // decide.
      v.members.push_back({std::move(key), std::move(member)});
      SkipBlanks();
      if (at_ < s_.size() && s_[at_] == ',') {
        ++at_;
        continue;
      }
      if (at_ < s_.size() && s_[at_] == '}') {
        ++at_;
        return true;
      }
      return Fail("« , » ou « } » est attendu");
    }
  }

  bool Array(JsonValue& v, int depth) {
    v.kind = JsonValue::Kind::kArray;
    ++at_;
    SkipBlanks();
    // As with objects, "[]" is handled apart, so "[1,]" fails when Value meets the bracket.
    if (at_ < s_.size() && s_[at_] == ']') {
      ++at_;
      return true;
    }
    for (;;) {
      SkipBlanks();
      JsonValue item;
      if (!Value(item, depth)) return false;
      v.items.push_back(std::move(item));
      SkipBlanks();
      if (at_ < s_.size() && s_[at_] == ',') {
        ++at_;
        continue;
      }
      if (at_ < s_.size() && s_[at_] == ']') {
        ++at_;
        return true;
      }
      return Fail("« , » ou « ] » est attendu");
    }
  }

  // Takes at least one digit or returns false. It stores no reason, so the caller has to call
  // Fail.
  bool Digits() {
    const size_t from = at_;
    while (at_ < s_.size() && s_[at_] >= '0' && s_[at_] <= '9') ++at_;
    return at_ > from;
  }

  bool Number(JsonValue& v) {
    v.kind = JsonValue::Kind::kNumber;
    const size_t from = at_;
    if (s_[at_] == '-') ++at_;
    // A leading zero stands alone: in "012" the number ends after 0, and the caller refuses the
    // 12.
    if (at_ < s_.size() && s_[at_] == '0') {
      ++at_;
    } else if (!Digits()) {
      return Fail("nombre mal écrit");
    }
    if (at_ < s_.size() && s_[at_] == '.') {
      ++at_;
      if (!Digits()) return Fail("nombre mal écrit");
    }
    if (at_ < s_.size() && (s_[at_] == 'e' || s_[at_] == 'E')) {
      ++at_;
      if (at_ < s_.size() && (s_[at_] == '+' || s_[at_] == '-')) ++at_;
      if (!Digits()) return Fail("nombre mal écrit");
    }
    // Kept as written and not converted, so no precision is lost and callers can check the
    // spelling itself.
    v.text = std::string(s_.substr(from, at_ - from));
    return true;
  }

  // Reads four hex digits, shifting by 4 bits for each: "00e9" gives 0xE9. The length is checked
  // once, before the loop.
  bool Hex4(unsigned& cp) {
    if (at_ + 4 > s_.size()) return Fail("échappement \\u mal écrit");
    cp = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = s_[at_++];
      cp <<= 4;
      if (c >= '0' && c <= '9') {
        cp |= static_cast<unsigned>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        cp |= static_cast<unsigned>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        cp |= static_cast<unsigned>(c - 'A' + 10);
      } else {
        return Fail("échappement \\u mal écrit");
      }
    }
    return true;
  }

  bool String(std::string& out) {
    ++at_;  // the opening quote
    out.clear();
    for (;;) {
      if (at_ >= s_.size()) return Fail("texte sans guillemet de fin");
      const char c = s_[at_++];
      if (c == '"') return true;
      // Without the cast, bytes of accented letters would be negative where char is signed, and
      // would be taken for control characters.
      if (static_cast<unsigned char>(c) < 0x20) return Fail("caractère de contrôle dans un texte");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (at_ >= s_.size()) return Fail("texte sans guillemet de fin");
      const char e = s_[at_++];
      switch (e) {
        case '"':
        case '\\':
        case '/':
          out += e;
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          unsigned cp = 0;
          if (!Hex4(cp)) return false;
          // Characters beyond 0xFFFF are written as two escapes, so a high half must be followed
          // at once by a low one. D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            unsigned low = 0;
            if (s_.substr(at_, 2) != "\\u") return Fail("échappement \\u mal écrit");
            at_ += 2;
            if (!Hex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return Fail("échappement \\u mal écrit");
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            return Fail("échappement \\u mal écrit");
          }
          AppendUtf8(out, cp);
          break;
        }
        default:
          return Fail("échappement inconnu dans un texte");
      }
    }
  }

  std::string_view s_;
  // Never goes past the size of the text, which the calls to substr depend on.
  size_t at_ = 0;
  int line_ = 1;
  std::string error_;
};

}  // namespace

// The value is emptied first, so that nothing from an earlier reading mixes in. After a failure it
// may hold part of the tree.
bool ReadJson(std::string_view text, JsonValue& value, std::string& error) {
  value = JsonValue{};
  return Reader(text).Document(value, error);
}

std::string JsonString(std::string_view utf8) {
  std::string out = "\"";
  for (char c : utf8) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
      out += buf;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace lisdor::tool
