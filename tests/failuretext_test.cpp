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

TEST(FailureTextTest, TitleFromTheProgramFile) {
  const std::pair<std::string, std::string> cases[] = {
      {"/usr/bin/rsa-demo", "rsa-demo"}, {"C:/Tools/RSA.EXE", "Rsa"},
      {"/opt/My.Demo.App", "My"},        {"RsaDemo", "Rsademo"},
      {"/home/u/.hidden", ""},
  };
  for (const auto& [path, title] : cases) EXPECT_EQ(ApplicationTitle(path), title) << path;
}

}  // namespace
