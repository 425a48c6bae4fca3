/*
 * Pins down the wire format: how an Object is written out and read back, what its getters do with
 * absent and mistyped keys, and which lines ParseLine and LineReader refuse. Refusal means a
 * MalformedMessage throughout, whether the fault lies in the syntax, the encoding, the nesting,
 * the length or a value's type.
 */
#include <gtest/gtest.h>

#include "protocol/lines.h"
#include "protocol/object.h"
#include "protocol/skarnel_commands.h"

namespace skarnel::protocol {
namespace {

TEST(Object, KeepsKeyOrderAndTypesOnTheWire) {
  Object message{{"action", SkarnelCommands::ON_ROUND_END},
                 {"room", std::optional<std::string>()},
                 {"rows", std::vector<std::vector<int>>{{1, 2}}},
                 {"player", Object{{"name", "A\n\xff"}}},
                 {"mixed", Array{true, 0.5, Object()}}};
  // Putting an existing key replaces its value in place, so "action" stays first.
  message.Put("action", "again");
  EXPECT_EQ(message.Dump(),
            R"({"action":"again","room":null,"rows":[[1,2]],"player":{"name":"A\n�"},"mixed":[true,0.5,{}]})");
  EXPECT_EQ(ParseLine(message.Dump()).GetArray("rows").GetArray(0).Ints(), (std::vector{1, 2}));
}

TEST(Object, MissingKeysHaveDefaultsButWrongTypesAreErrors) {
  const Object object = ParseLine(R"({"none":null,"text":"7","half":1.5,"big":4294967297,"list":[1]})");
  EXPECT_EQ(object.GetInt("absent"), 0);
  EXPECT_EQ(object.GetInt("none", -1), -1);
  EXPECT_FALSE(object.FindText("none"));
  EXPECT_EQ(object.GetLong("big"), 4294967297);
  // "big" is 2^32 + 1. Cut down to 32 bits it would pass as 1, so GetInt has to throw instead.
  for (const char* key : {"text", "half", "big", "list"}) EXPECT_THROW(object.GetInt(key), MalformedMessage) << key;
  EXPECT_THROW(object.RequireInt("absent"), MalformedMessage);
  for (int index : {-1, 1}) EXPECT_THROW(object.GetArray("list").GetInt(index), MalformedMessage);
}

TEST(Lines, HostileLinesAreRefused) {
  const std::string deep = "{\"a\":" + std::string(30000, '[') + std::string(30000, ']') + "}";
  const std::vector<std::string> lines = {
      "", "[]", "{", "{}{}", "{\"a\":\"\xff\"}", "{\"a\":1e999}", std::string("{}\0x", 4), deep};
  for (const std::string& line : lines) EXPECT_THROW(ParseLine(line), MalformedMessage) << line.substr(0, 20);
}

TEST(Lines, SixteenLevelsOfNestingPassAndSeventeenDoNot) {
  // `levels` containers from the outer object down, then the innermost one: an empty one is a level as much as a full
  // one.
  const auto nested = [](int levels, std::string_view innermost) {
    std::string line = "{\"op\":\"ping\",\"a\":";
    // Even levels open a list and odd ones an object: three levels give {"op":"ping","a":[{"b":
    // before the innermost container. The second loop closes them in reverse.
    for (int level = 2; level <= levels; ++level) line += level % 2 == 0 ? "[" : "{\"b\":";
    line += innermost;
    for (int level = levels; level >= 2; --level) line += level % 2 == 0 ? "]" : "}";
    return line + "}";
  };
  for (const std::string_view innermost : {"[]", "{}", "[1]", "{\"c\":1}"}) {
    EXPECT_NO_THROW(ParseLine(nested(kMaxDepth - 1, innermost))) << innermost;
    EXPECT_THROW(ParseLine(nested(kMaxDepth, innermost)), MalformedMessage) << innermost;
  }
}

TEST(Lines, ReaderJoinsPiecesAndRefusesALongLineBeforeItEnds) {
  LineReader reader(4);
  reader.Append("ab");
  EXPECT_FALSE(reader.Next());
  // Four characters are exactly the limit, so "abcd" passes and the unfinished "1234" may still
  // wait for its end. A fifth character is refused without a newline.
  reader.Append("cd\ne\n1234");
  EXPECT_EQ(reader.Next(), "abcd");
  EXPECT_EQ(reader.Next(), "e");
  EXPECT_FALSE(reader.Next());
  reader.Append("5");
  EXPECT_THROW(reader.Next(), MalformedMessage);
}

}  // namespace
}  // namespace skarnel::protocol
