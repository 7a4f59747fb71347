// SPDX-License-Identifier: MIT
// The texts of the box that shows a failure.
#include "text/failuretext.h"

#include <gtest/gtest.h>

namespace {

TEST(FailureTextTest, FullStopAfterCharactersSortingAfterIt) {
  const std::pair<std::string, std::string> cases[] = {
      {"Division by zero", "Division by zero."},
      {"'x' is not a valid integer value", "'x' is not a valid integer value."},
      {"List index out of bounds (-1)", "List index out of bounds (-1)"},
      {"Done.", "Done."},
      {"a-", "a-"},
      {"a/", "a/."},
      {"caf\xe9", "caf\xe9."},
      {"", ""},
  };
  for (const auto& [message, shown] : cases) EXPECT_EQ(FailureMessage(message), shown);
}

// The box keeps the failure's own words and adds what to do where a learner
// meets it by a slip; other failures stand as they are.
TEST(FailureTextTest, SlipsSayWhatToDo) {
  const std::pair<std::string, std::string> cases[] = {
      {"List index out of bounds (-1)",
       "List index out of bounds (-1). Select a key under Public Keys (press Generate first if "
       "the list is empty)."},
      {"List index out of bounds (5)", "List index out of bounds (5)"},
      {"Unable to insert a line",
       "Unable to insert a line. The key lists hold their first 2,147,483,647 rows; the rest are "
       "not shown."},
      {"Division by zero", "Division by zero."},
  };
  for (const auto& [message, shown] : cases) EXPECT_EQ(FailureText(message), shown);
}

TEST(FailureTextTest, LongTextsKeepTheirEndsInTheBox) {
  EXPECT_EQ(ShortForBox("'12' is not a valid integer value."),
            "'12' is not a valid integer value.");
  const std::string quoted = "'" + std::string(1000000, '9') + "' is not a valid integer value.";
  const std::string shown = ShortForBox(quoted);
  EXPECT_LE(shown.size(), kBoxTextLimit);
  EXPECT_EQ(shown.substr(0, 4), "'999");
  EXPECT_NE(shown.find("9 ... 9"), std::string::npos);
  EXPECT_TRUE(shown.ends_with("99' is not a valid integer value."))
      << shown.substr(shown.size() - 40);
}

TEST(FailureTextTest, EscapedBytesAreHexadecimal) {
  const std::string text = "a\x01\x1F\x7F\x80\xC3\xA9\\~";
  EXPECT_EQ(Escaped(text, Escape::Controls), "a\\x01\\x1F\\x7F\x80\xC3\xA9\\~");
  EXPECT_EQ(Escaped(text, Escape::ControlsAndHigh), "a\\x01\\x1F\\x7F\\x80\\xC3\\xA9\\~");
  const std::string once = Escaped(text, Escape::ControlsAndHigh);
  EXPECT_EQ(Escaped(once, Escape::ControlsAndHigh), once);
  EXPECT_EQ(Escaped(std::string(1, '\0'), Escape::Controls), "\\x00");
}

// Valid UTF-8 stays as it is; a lone, cut or overlong byte, a surrogate, a
// code point above U+10FFFF and a C1 control (U+0085) are escaped byte by byte.
TEST(FailureTextTest, EscapedKeepsValidUtf8) {
  const std::pair<std::string, std::string> cases[] = {
      {"A\xE2\x80\x93Z \xC3\xA9 \xF0\x9F\x94\x91", "A\xE2\x80\x93Z \xC3\xA9 \xF0\x9F\x94\x91"},
      {"1\xE9\x01", "1\\xE9\\x01"},
      {"\xE2\x80", "\\xE2\\x80"},
      {"\xC0\xAF", "\\xC0\\xAF"},
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},
      {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
      {"\xC2\x85", "\\xC2\\x85"},
      {"\xC2\xA0\x7F", "\xC2\xA0\\x7F"},
  };
  for (const auto& [text, escaped] : cases) {
    EXPECT_EQ(Escaped(text, Escape::ControlsAndInvalid), escaped);
    EXPECT_EQ(Escaped(escaped, Escape::ControlsAndInvalid), escaped);
  }
}

// A message that is not valid UTF-8 holds the window's bytes: alone they show
// as the memos show them (a line break as its picture); beside our own texts
// in UTF-8 (German, "A–Z") each keeps its own form.
TEST(FailureTextTest, ShownMessageReadsTheWindowsBytesBesideUtf8) {
  const std::pair<std::string, std::string> cases[] = {
      {"'\xE4' is not a valid integer value", "'\xC3\xA4' is not a valid integer value"},
      {"a\nb\xE4",
       "a\xE2\x90\x8A"
       "b\xC3\xA4"},
      {"'\xE4' ist kein g\xC3\xBCltiger Integerwert",
       "'\xC3\xA4' ist kein g\xC3\xBCltiger Integerwert"},
      {"'\xE4' at position 2 is not in the alphabet A\xE2\x80\x93Z\n\x80",
       "'\xC3\xA4' at position 2 is not in the alphabet A\xE2\x80\x93Z\n\xE2\x82\xAC"},
  };
  for (const auto& [message, shown] : cases) EXPECT_EQ(ShownMessage(message), shown) << message;
}

// A number of a million digits with a byte above 0x7F at each end: the
// terminal gets the ends of the text, printable.
TEST(FailureTextTest, ForTerminalCutsThenEscapes) {
  const std::string quoted =
      "'\xFF" + std::string(1000000, '9') + "\x80' is not a valid integer value";
  const std::string shown = ForTerminal(quoted);
  EXPECT_EQ(shown, Escaped(ShortForBox(quoted), Escape::ControlsAndHigh));
  EXPECT_TRUE(shown.starts_with("'\\xFF999")) << shown.substr(0, 10);
  EXPECT_TRUE(shown.ends_with("99\\x80' is not a valid integer value")) << shown;
  EXPECT_NE(shown.find("9 ... 9"), std::string::npos);
  EXPECT_LE(shown.size(), kBoxTextLimit + 6);  // two escapes of three more characters each
}

TEST(FailureTextTest, TitleFromTheProgramFile) {
  const std::pair<std::string, std::string> cases[] = {
      {"/usr/bin/rsa-demo", "rsa-demo"}, {"C:/Tools/RSA.EXE", "Rsa"},
      {"/opt/My.Demo.App", "My"},        {"RsaDemo", "Rsademo"},
      {"/home/u/.hidden", ""},
  };
  for (const auto& [path, title] : cases) EXPECT_EQ(ApplicationTitle(path), title) << path;
}

}  // namespace
