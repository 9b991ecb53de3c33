/*
 * Checks the JSON reader and the string writer, including that each undoes the other. ReadJson
 * fills a tree of JsonValue or returns false with a message that starts with the line of the
 * error, and JsonString produces a quoted, escaped string.
 */
#include "tool/json.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace lisdor::tool {
namespace {

TEST(ReadJson, ReadsValuesWithTheirLines) {
  JsonValue v;
  std::string error;
  ASSERT_TRUE(ReadJson(
      " {\"a\": [1, -2.5e3, true, null],\n \"b\": \"x\\u00e9\\ud83d\\ude00\\n\"}\n", v, error))
      << error;
  ASSERT_EQ(v.kind, JsonValue::Kind::kObject);
  ASSERT_EQ(v.members.size(), 2u);
  const JsonValue& a = v.members[0].value;
  ASSERT_EQ(a.items.size(), 4u);
  // A number keeps its spelling from the source: "-2.5e3" is not turned into -2500.
  EXPECT_EQ(a.items[1].text, "-2.5e3");
  EXPECT_TRUE(a.items[2].boolean);
  EXPECT_EQ(a.items[3].kind, JsonValue::Kind::kNull);
  EXPECT_EQ(v.members[1].name, "b");
  EXPECT_EQ(v.members[1].value.text, "xé😀\n");
  EXPECT_EQ(v.members[1].value.line, 2);
}

TEST(ReadJson, RefusesWhatIsNotJsonAndSaysWhere) {
  struct Case {
    const char* text;
    const char* line;  // the error starts with it
  };
  const Case cases[] = {
      {"", "ligne 1 :"},           {"{\"a\": 1,\n}", "ligne 2 :"}, {"[1 2]", "ligne 1 :"},
      {"{\"a\" 1}", "ligne 1 :"},  {"[01]", "ligne 1 :"},          {"[1.]", "ligne 1 :"},
      {"\"\n\"", "ligne 1 :"},     {"\"\\x\"", "ligne 1 :"},       {"\"\\ud800\"", "ligne 1 :"},
      {"\"sans fin", "ligne 1 :"}, {"[]\n\n[]", "ligne 3 :"},      {"tru", "ligne 1 :"},
      {"{'a': 1}", "ligne 1 :"},
  };
  for (const Case& c : cases) {
    JsonValue v;
    std::string error;
    EXPECT_FALSE(ReadJson(c.text, v, error)) << c.text;
    EXPECT_EQ(error.rfind(c.line, 0), 0u) << c.text << " -> " << error;
  }
}

TEST(ReadJson, RefusesNestingDeeperThanRecordsNeed) {
  JsonValue v;
  std::string error;
  // The brackets balance, so depth is the only ground for refusal. A reader that recursed without
  // a limit could exhaust the stack here.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_FALSE(ReadJson(deep, v, error));
  EXPECT_NE(error.find("imbriqué"), std::string::npos) << error;
  EXPECT_TRUE(ReadJson(std::string(10, '[') + std::string(10, ']'), v, error)) << error;
}

TEST(JsonString, EscapesWhatJsonNeedsAndReadsBack) {
  const std::string text = "a\"b\\c\x01 é";
  EXPECT_EQ(JsonString(text), "\"a\\\"b\\\\c\\u0001 é\"");
  JsonValue v;
  std::string error;
  ASSERT_TRUE(ReadJson(JsonString(text), v, error)) << error;
  EXPECT_EQ(v.text, text);
}

// Every byte from 0x00 to 0x1F, each written \u00XX with its own code; 0x20 and on as it is.
TEST(JsonString, EscapesEveryControlByte) {
  for (int b = 0; b < 0x20; ++b) {
    char expected[16];
    std::snprintf(expected, sizeof expected, "\"\\u%04x\"", b);
    EXPECT_EQ(JsonString(std::string(1, static_cast<char>(b))), expected) << b;
  }
  EXPECT_EQ(JsonString(" ~"), "\" ~\"");
}

}  // namespace
}  // namespace lisdor::tool
