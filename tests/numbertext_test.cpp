// The conversion of a control's text to a field integer, and back to decimal text.
#include "controls/numbertext.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct Accepted {
  const char* text;
  std::int32_t value;
};

TEST(FieldIntegerTest, AcceptsDecimalAndHexadecimal) {
  const Accepted cases[] = {
      {"  42", 42},
      {"+12", 12},
      {"007", 7},
      {"$FF", 255},
      {"x10", 16},
      {"0X1f", 31},
      {"-7", -7},
      {"0", 0},
      {"-0", 0},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"000000000002147483647", 2147483647},
      {"$FFFFFFFF", -1},
      {"$80000000", std::numeric_limits<std::int32_t>::min()},
      {"$000000000001", 1},
      {"0x7fffffff", 2147483647},
      {"XaBc", 0xabc},
      {"$0", 0},
      {"0x0", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(FieldInteger(c.text), c.value) << c.text;
}

TEST(FieldIntegerTest, RejectsEverythingElseNamingTheWholeText) {
  const std::string_view cases[] = {
      "12 ",      "\t1", "4.2", "1e3",        "-",           "+",          "-$10",
      "$",        "0x",  "x",   "2147483648", "-2147483649", "$100000000", "",
      "   ",      "+-1", "1 2", "0x-1",       "$G",          "00x10",      "99999999999999999999",
      "\xd9\xa3", "１",
  };
  for (const auto text : cases) {
    try {
      FieldInteger(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const EConvertError& failure) {
      EXPECT_EQ(failure.what(), "'" + std::string(text) + "' is not a valid integer value");
    }
  }
}

TEST(DecimalTextTest, WritesSignedSixtyFourBitValues) {
  EXPECT_EQ(DecimalText(0), "0");
  EXPECT_EQ(DecimalText(253), "253");
  EXPECT_EQ(DecimalText(-6), "-6");
  EXPECT_EQ(DecimalText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(DecimalText(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
}

}  // namespace
