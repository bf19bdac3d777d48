/*
 * Builds small documents call by call and compares the whole text, so layout, commas and the
 * closing newline are checked along with the values.
 */
#include "app/sim/json_writer.h"

#include <gtest/gtest.h>

namespace {

TEST(JsonWriter, NestsObjectsOneEntryALineAndCompactOnesOnOneLine) {
  sim::JsonWriter j;
  j.BeginObject();
  j.Key("a");
  j.Int(1);
  j.Key("list");
  j.BeginArray();
  j.BeginObject(true);
  j.Key("x");
  // 1.25 is exact in binary, so one decimal is a tie; it goes to the even digit and prints 1.2,
  // not 1.3.
  j.Number(1.25, 1);
  j.Key("inner");
  j.BeginArray();  // inside a compact object: stays on the line
  j.Bool(true);
  j.Null();
  j.EndArray();
  j.EndObject();
  j.EndArray();
  j.Key("empty");
  // An empty array closes on its own line even in an object laid out one entry a line.
  j.BeginArray();
  j.EndArray();
  j.EndObject();
  EXPECT_EQ(j.str(),
            "{\n"
            "  \"a\": 1,\n"
            "  \"list\": [\n"
            "    {\"x\": 1.2, \"inner\": [true, null]}\n"
            "  ],\n"
            "  \"empty\": []\n"
            "}\n");
}

TEST(JsonWriter, StringsAreQuotedEscapedAndAlwaysValidUtf8) {
  struct Case {
    std::string text, json;
  };
  const Case cases[] = {
      {" YOU LOSE THE MATCH!", "\" YOU LOSE THE MATCH!\""},
      {"say \"hi\"\\\n\t\x01", "\"say \\\"hi\\\"\\\\\\n\\t\\u0001\""},
      {"caf\xc3\xa9", "\"caf\xc3\xa9\""},
      // A stray byte of a scene's name would make the whole document unreadable.
      {"bad\xff!", "\"bad\xef\xbf\xbd!\""},
  };
  for (const Case& c : cases) EXPECT_EQ(sim::JsonString(c.text), c.json) << c.text;
  sim::JsonWriter j;
  // Keys need the same escaping as values, or the quote in this one would end it early.
  j.BeginObject(true);
  j.Key("a\"b");
  j.String("c");
  j.EndObject();
  EXPECT_EQ(j.str(), "{\"a\\\"b\": \"c\"}\n");
}

// Trailing zeros are kept, so 0.7 with two decimals is 0.70, and -3.456 rounds to -3.46.
TEST(JsonWriter, NumbersHaveFixedDecimals) {
  sim::JsonWriter j;
  j.BeginArray(true);
  j.Number(132.0, 1);
  j.Number(0.7, 2);
  j.Number(-3.456, 2);
  j.EndArray();
  EXPECT_EQ(j.str(), "[132.0, 0.70, -3.46]\n");
}

}  // namespace
