// SPDX-License-Identifier: MIT
// The class's frames: every type written and read back as the same value,
// the wire form that other clients rely on, and bad frames refused with
// their reason.
#include "classroom/protocol.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using namespace classroom;

namespace {

// Holds the frame codec to its contract from several sides. Frames of both directions go through
// Encode and back and must compare equal; literal JSON then fixes the exact text, which a round
// trip alone cannot do. Malformed frames must raise EProtocol with an exact reason, and the
// helpers for decimal strings and names are tried on their limits. Last, the examples in the
// protocol document are read at run time and put through the same codec, so document and code have
// to change together. The two payloads here, one of each kind, are shared by the tests.
const Payload kCipher{
    Kind::Cipher, {"1503", "3394", "3098"}, {"A–Z", "2", "100", "textbook"}, {}, {}};
const Payload kSigned{Kind::Signed, {}, {}, "hi\n", "1186"};

TEST(ProtocolTest, EveryFrameReadsBackAsItWasWritten) {
  // One Join carries a key and an empty last field, the other no key and a filled one, so both
  // optional parts are tried present and absent.
  const MemberFrame members[] = {
      Join{1, "Zoë Müller", "K7P2QX", Role::Student, WireKey{"3233", "17"}, ""},
      Join{1, "Eve", "k7p2qx", Role::Eve, std::nullopt, "0123456789abcdef0123456789abcdef"},
      SetKey{{"148391", "65537"}},
      Send{"Alice", kCipher},
      Send{"Bob", kSigned},
      Leave{},
  };
  for (const MemberFrame& frame : members) {
    // A mistake shared by both directions, such as a misspelt field name, would still pass here;
    // the literals of the next test catch it.
    EXPECT_EQ(DecodeMemberFrame(Encode(frame)), frame) << Encode(frame);
  }
  const std::vector<Member> roster{{"Alice", Role::Student, WireKey{"3233", "17"}, true},
                                   {"Eve", Role::Eve, std::nullopt, false}};
  // The empty Roster must come back as an empty list, and the two Delivery frames cover both
  // payload kinds and both values of the flag.
  const HostFrame hosts[] = {
      Welcome{1, "Alice", "t0k3n", "7b", roster},
      Refused{"wrong class code"},
      Roster{roster},
      Roster{{}},
      Delivery{"7", "Bob", "Alice", kCipher, false, "2026-12-31T15:04:05Z"},
      Delivery{"8", "Bob", "Alice", kSigned, true, "2026-12-31T15:04:06Z"},
      Error{"unknown type 'x'"},
      Ended{},
  };
  for (const HostFrame& frame : hosts) {
    EXPECT_EQ(DecodeHostFrame(Encode(frame)), frame) << Encode(frame);
  }
}

// The wire as docs/protocol.md shows it: "type" first, numbers as strings.
TEST(ProtocolTest, WireFormIsTheDocumentedOne) {
  // After "type" the fields stand in alphabetical order. The version is a JSON number while n and
  // e are strings, and the empty last field of Join is left out altogether.
  EXPECT_EQ(
      Encode(MemberFrame(Join{1, "Bob", "K7P2QX", Role::Student, WireKey{"3233", "17"}, ""})),
      R"({"type":"join","code":"K7P2QX","key":{"e":"17","n":"3233"},"name":"Bob","role":"student","version":1})");
  // Only the fields of the signed kind are written, with no empty "cipher" or "form". In the raw
  // string \n is a backslash and an n, the JSON escape for the newline.
  EXPECT_EQ(Encode(MemberFrame(Send{"Alice", kSigned})),
            R"({"type":"send","kind":"signed","message":"hi\n","signature":"1186","to":"Alice"})");
  EXPECT_EQ(Encode(MemberFrame(Leave{})), R"({"type":"leave"})");
  // A member without a key keeps both "e" and "n", as null, instead of dropping them.
  EXPECT_EQ(
      Encode(HostFrame(Roster{{{"Eve", Role::Eve, std::nullopt, true}}})),
      R"({"type":"roster","members":[{"connected":true,"e":null,"n":null,"name":"Eve","role":"eve"}]})");
  // A frame from another client, fields in any order and one this version does not know.
  EXPECT_EQ(DecodeMemberFrame(R"({"n":"253","e":"3","type":"key","colour":"blue"})"),
            MemberFrame(SetKey{{"253", "3"}}));
  // A cipher without its form is one byte a number.
  const auto send = std::get<Send>(
      DecodeMemberFrame(R"({"type":"send","to":"A","kind":"cipher","cipher":["1"]})"));
  // A missing form is accepted and filled with the defaults, whereas a form that is present but
  // malformed is refused in the next test.
  EXPECT_EQ(send.payload.form, WireBlockForm{});
}

TEST(ProtocolTest, BadFramesAreRefusedWithTheirReason) {
  // One byte over the limit and all blanks: were it parsed first, the reason would be a JSON
  // error, so the size has to be checked before parsing.
  const std::string big(kMaxFrameBytes + 1, ' ');
  // clang-format off
  const std::pair<std::string, std::string> cases[] = {
      {"", "not JSON at byte 1: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
      {"{\"type\":", "not JSON at byte 9: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
      {"[1]", "a frame must be a JSON object"},
      {"{}", "a frame needs a 'type' string"},
      {R"({"type":7})", "a frame needs a 'type' string"},
      {R"({"type":"shout"})", "unknown type 'shout'"},
      {R"({"type":"join","version":1,"code":"K","role":"student"})", "join needs 'name'"},
      {R"({"type":"join","version":"1","name":"A","code":"K","role":"student"})", "'version' must be a whole number"},
      {R"({"type":"join","version":1,"name":"","code":"K","role":"student"})", "'name': a name must not be empty"},
      {R"({"type":"join","version":1,"name":"12345678901234567890123456789012345678901","code":"K","role":"student"})", "'name': a name has at most 40 characters, this one 41"},
      {R"({"type":"join","version":1,"name":"A\u001b[31m","code":"K","role":"student"})", "'name': a name must not hold control characters"},
      {R"({"type":"join","version":1,"name":"A","code":"K","role":"teacher"})", "'role' must be \"student\" or \"eve\""},
      {R"({"type":"key","n":3233,"e":"17"})", "'n' must be a decimal string"},
      {R"({"type":"key","n":"3233","e":"0x11"})", "'e' must be a decimal string"},
      {R"({"type":"key","n":"","e":"17"})", "'n' must be a decimal string"},
      {R"({"type":"send","to":"A","kind":"cipher","cipher":["12","3a"]})", "'cipher' must be an array of decimal strings"},
      {R"({"type":"send","to":"A","kind":"cipher","cipher":"12"})", "'cipher' must be an array of decimal strings"},
      {R"({"type":"send","to":"A","kind":"cipher","cipher":[],"form":{"alphabet":"A–Z","block":"2","base":"x"}})", "'base' must be a decimal string"},
      {R"({"type":"send","to":"A","kind":"signed","message":"hi"})", "send needs 'signature'"},
      {R"({"type":"send","to":"A","kind":"poem"})", "'kind' must be \"cipher\" or \"signed\""},
      {"{\"type\":\"key\",\"n\":\"\xff\",\"e\":\"3\"}", "not JSON at byte 20: syntax error while parsing value - invalid string: ill-formed UTF-8 byte"},
      {std::string(100, '[') + std::string(100, ']'), "a frame nests deeper than 8"},
      {big, "a frame of 65537 bytes is larger than the 65536 bytes a frame may have"},
  };
  // clang-format on
  for (const auto& [text, reason] : cases) {
    try {
      DecodeMemberFrame(text);
      // Reached only when the bad frame was accepted. An exception of another type is not caught
      // below and fails the test as well.
      ADD_FAILURE() << text;
    } catch (const EProtocol& refused) {
      // The text is cut to 100 bytes so that the oversized frame does not flood the report.
      EXPECT_EQ(refused.what(), reason) << text.substr(0, 100);
    }
  }
}

TEST(ProtocolTest, DecimalStringsAndNames) {
  // The check is on form, not value: leading zeros, a minus sign and 30 digits, far beyond 64
  // bits, all pass.
  for (const char* text : {"0", "007", "-5", "123456789012345678901234567890"})
    EXPECT_TRUE(IsDecimal(text)) << text;
  // Only ASCII digits count, so the Arabic-Indic three is refused, as are a lone minus and a plus
  // sign.
  for (const char* text : {"", "-", "+5", "1 2", "1e3", "٣"}) EXPECT_FALSE(IsDecimal(text)) << text;
  EXPECT_EQ(NameProblem("Ayşe Yılmaz"), std::nullopt);
  EXPECT_EQ(NameProblem("王小明"), std::nullopt);
  // Exactly at the limit; the 41 characters in the table of bad frames are the first length
  // refused.
  EXPECT_EQ(NameProblem(std::string(40, 'x')), std::nullopt);
  // U+0085 takes two bytes in UTF-8, neither below 0x20, so a test of single bytes for ASCII
  // control codes would miss it.
  EXPECT_EQ(NameProblem("\xc2\x85"),
            "a name must not hold control characters");  // U+0085, a C1 control
}

}  // namespace

namespace {

// The fenced blocks of docs/protocol.md with the given info string, line by line.
std::vector<std::string> DocumentedLines(const std::string& info) {
  // PROTOCOL_DOCUMENT must be defined as the document's path when this is compiled. If the file
  // cannot be opened, the result is simply empty.
  std::ifstream file(PROTOCOL_DOCUMENT);
  std::vector<std::string> lines;
  std::string line;
  bool inside = false;
  while (std::getline(file, line)) {
    if (line.starts_with("```")) {
      // A fence closes the block being read, or opens one whose info string matches exactly. The
      // bare closing fence of a skipped block gives "" here, which opens nothing as long as info
      // is not empty.
      inside = !inside && line.substr(3) == info;
      continue;
    }
    if (inside && !line.empty()) lines.push_back(line);
  }
  return lines;
}

// Every example of the protocol's reference is what the codec writes, and
// every refusal it shows is the codec's reason.
TEST(ProtocolTest, TheReferenceShowsWhatTheCodecWritesAndRefuses) {
  const auto members = DocumentedLines("json member");
  const auto hosts = DocumentedLines("json host");
  const auto refusals = DocumentedLines("refusals");
  // Without these minimum counts, a moved document or renamed info string would leave the loops
  // empty and the test passing.
  EXPECT_GE(members.size(), 6u);
  EXPECT_GE(hosts.size(), 7u);
  EXPECT_GE(refusals.size(), 5u);
  // The comparison is on text, so a documented example must have the codec's own field order and
  // spacing.
  for (const std::string& line : members) EXPECT_EQ(Encode(DecodeMemberFrame(line)), line);
  for (const std::string& line : hosts) EXPECT_EQ(Encode(DecodeHostFrame(line)), line);
  for (const std::string& line : refusals) {
    const std::size_t arrow = line.find(" ⟶ ");
    // Stops the test, because the substr calls below need a real position.
    ASSERT_NE(arrow, std::string::npos) << line;
    try {
      DecodeMemberFrame(line.substr(0, arrow));
      ADD_FAILURE() << line;
    } catch (const EProtocol& refused) {
      // Offsets are in bytes: the arrow takes three in UTF-8, so with its two blanks the reason
      // starts five bytes after the match.
      EXPECT_EQ(refused.what(), line.substr(arrow + std::string(" ⟶ ").size()));
    }
  }
}

}  // namespace
