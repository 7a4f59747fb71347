// SPDX-License-Identifier: MIT
// Reading a class's key list as spreadsheets and people write it, one pasted
// key line, writing a key line that reads back, and the pairs of keys that
// share a prime.
#include "text/classlist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct FileCase {
  const char* what;
  std::string bytes;
  std::vector<ClassKey> keys;
  std::vector<ClassListError> errors;
};

TEST(ClassListTest, ReadsFilesAsSpreadsheetsWriteThem) {
  const ClassKey alice2{2, "Alice", 3233, 17}, bob3{3, "Bob", 253, 7};
  // clang-format off
  const FileCase cases[] = {
      {"header and LF", "name,n,e\nAlice,3233,17\nBob,253,7\n", {{2, "Alice", 3233, 17}, {3, "Bob", 253, 7}}, {}},
      {"no header, no final line break", "Alice,3233,17\nBob,253,7", {{1, "Alice", 3233, 17}, {2, "Bob", 253, 7}}, {}},
      {"CR LF, a byte order mark, a header in capitals with blanks", "\xEF\xBB\xBF Name , N ,E\r\nAlice,3233,17\r\nBob,253,7\r\n", {alice2, bob3}, {}},
      {"CR alone", "name,n,e\rAlice,3233,17\rBob,253,7\r", {alice2, bob3}, {}},
      {"blank lines and padded empty rows are skipped, lines still counted", "\n\nAlice,3233,17\n  \n,,\n\r\nBob,253,7\n", {{3, "Alice", 3233, 17}, {7, "Bob", 253, 7}}, {}},
      {"blanks around fields, a spreadsheet's padding columns", "Alice , 3233 ,  17\nBob,253,7,,\n", {{1, "Alice", 3233, 17}, {2, "Bob", 253, 7}}, {}},
      {"quoted names with commas, quotes and blanks", "\"Smith, John\",3233,17\n\"Ann \"\"Al\"\" Lee\",253,7\n\" Eve \",55,3\n", {{1, "Smith, John", 3233, 17}, {2, "Ann \"Al\" Lee", 253, 7}, {3, " Eve ", 55, 3}}, {}},
      {"the field rules: hexadecimal, signs, the largest values", "A,$FF,+3\nB,9223372036854775807,-1\n", {{1, "A", 255, 3}, {2, "B", 9223372036854775807, -1}}, {}},
      {"semicolons where the decimal mark is a comma", "name;n;e\nSmith, John;3233;17\n", {{2, "Smith, John", 3233, 17}}, {}},
      {"tabs", "Alice\t3233\t17\n", {{1, "Alice", 3233, 17}}, {}},
      {"a header again after appended files", "name,n,e\nAlice,3233,17\nname,n,e\nBob,253,7\n", {alice2, {4, "Bob", 253, 7}}, {}},
      {"two files joined, each with its byte order mark", "\xEF\xBB\xBFname,n,e\nAlice,3233,17\n\xEF\xBB\xBFname,n,e\nBob,253,7\n", {alice2, {4, "Bob", 253, 7}}, {}},
      {"Windows-1252 names become UTF-8", "Zo\xEB,3233,17\nJos\xE9,253,7\n", {{1, "Zo\xC3\xAB", 3233, 17}, {2, "Jos\xC3\xA9", 253, 7}}, {}},
      {"UTF-8 names stay", "Zo\xC3\xAB,3233,17\n", {{1, "Zo\xC3\xAB", 3233, 17}}, {}},
      {"empty", "", {}, {}},
      {"bad rows are named by line and the good ones kept",
       "name,n,e\nAlice,3233,17\nBob,253\nCarol,12x,5\n,55,3\nDan,1,2,3\nEve,,\nFay,99999999999999999999,x\nBob,253,7\n",
       {alice2, {9, "Bob", 253, 7}},
       {{3, "too few fields: 2 where a key has 3 (name, n, e)"},
        {4, "n: '12x' is not a valid integer value"},
        {5, "the name is empty"},
        {6, "too many fields: 4 where a key has 3 (name, n, e); a name with a separator in it goes in double quotes"},
        {7, "n: '' is not a valid integer value; e: '' is not a valid integer value"},
        {8, "n: '99999999999999999999' is not a valid integer value; e: 'x' is not a valid integer value"}}},
      {"a quote never closed costs its line only", "Alice,3233,17\n\"Bob,253,7\nCarol,55,3\n", {{1, "Alice", 3233, 17}, {3, "Carol", 55, 3}}, {{2, "a quote opens field 1 and is never closed"}}},
      {"text after a closing quote", "\"Bob\" Lee,253,7\nCarol,55,3\n", {{2, "Carol", 55, 3}}, {{1, "text follows the closing quote of field 1"}}},
      {"a line break inside quotes: named at the row's first line", "\"Bob\nLee\",253,7\nCarol,55,3\n", {{3, "Carol", 55, 3}}, {{1, "the name holds a line break or another control character"}}},
      {"UTF-16 is refused whole", std::string("\xFF\xFE" "A\0,\0", 6), {}, {{1, "the file is UTF-16 text; save it as CSV (UTF-8 or comma separated) instead"}}},
  };
  // clang-format on
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ClassList list = ReadClassList(c.bytes);
    EXPECT_EQ(list.keys, c.keys);
    EXPECT_EQ(list.errors, c.errors);
  }
  EXPECT_EQ((ClassListError{4, "n: 'x' is not a valid integer value"}).Text(),
            "Line 4: n: 'x' is not a valid integer value");
}

struct LineCase {
  std::string text;
  std::optional<ClassKey> key;
  std::string error;
};

TEST(ClassListTest, ReadsAPastedKeyLine) {
  // clang-format off
  const LineCase cases[] = {
      {"Alice,3233,17", ClassKey{1, "Alice", 3233, 17}, ""},
      {"  Alice, 3233, 17\r\n", ClassKey{1, "Alice", 3233, 17}, ""},
      {"Alice\t3233\t17\n", ClassKey{1, "Alice", 3233, 17}, ""},  // cells copied from a spreadsheet
      {"\"Smith, John\",3233,17", ClassKey{1, "Smith, John", 3233, 17}, ""},
      {"3233", std::nullopt, "too few fields: 1 where a key has 3 (name, n, e)"},
      {"Alice,3233,x", std::nullopt, "e: 'x' is not a valid integer value"},
      {"name,n,e", std::nullopt, "no key: a key line is name,n,e"},
      {"", std::nullopt, "no key: a key line is name,n,e"},
      {"Alice,3233,17\nBob,253,7", std::nullopt, "a key line is one line: name,n,e"},
  };
  // clang-format on
  for (const LineCase& c : cases) {
    const KeyLineReading reading = ReadKeyLine(c.text);
    EXPECT_EQ(reading.key, c.key) << c.text;
    EXPECT_EQ(reading.error, c.error) << c.text;
  }
}

TEST(ClassListTest, KeyLinesReadBack) {
  const std::vector<std::string> names = {"Alice", "Smith, John",  "Ann \"Al\" Lee", " Eve ",
                                          "a;b",   "Zo\xC3\xAB",   "=1+1",           "\"",
                                          "name",  "\xEF\xBB\xBFx"};
  for (const std::string& name : names) {
    const std::string line = KeyLine(name, -9223372036854775807 - 1, 4611686014132420609);
    const KeyLineReading reading = ReadKeyLine(line);
    ASSERT_TRUE(reading.key) << line << ": " << reading.error;
    EXPECT_EQ(*reading.key, (ClassKey{1, name, -9223372036854775807 - 1, 4611686014132420609}));
  }
  EXPECT_EQ(KeyLine("Alice", 3233, 17), "Alice,3233,17");
  EXPECT_EQ(KeyLine("Smith, John", 3233, 17), "\"Smith, John\",3233,17");
  EXPECT_EQ(CsvField("say \"hi\""), "\"say \"\"hi\"\"\"");
}

// A cell a spreadsheet would run as a formula is written as text (a single
// quote before it) and reads back as the name it was.
TEST(ClassListTest, FormulasAreWrittenAsText) {
  struct Case {
    std::string text, cell;
  };
  // clang-format off
  const Case cases[] = {
      {"=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0"},
      {"+SUM(1)", "'+SUM(1)"},
      {"@SUM(1)", "'@SUM(1)"},
      {"-1+1", "'-1+1"},
      {"=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
      {"\t=1", "\"'\t=1\""},
      {"\r=1", "\"'\r=1\""},
      {"'=1", "''=1"},      // a quote the name had stays
      {"''@x", "'''@x"},
      {"'Brien", "'Brien"},  // no formula after the quote: nothing added
      {"'", "'"},
      {"a=b", "a=b"},
      {"Zo\xC3\xAB -1", "Zo\xC3\xAB -1"},
      {"", ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CsvField(c.text), c.cell);
  }
  for (const Case& c : cases) {
    if (c.text.empty() || c.text.find_first_of("\t\r") != std::string::npos) continue;
    SCOPED_TRACE(c.text);
    const ClassList list = ReadClassList(KeyLine(c.text, 3233, 17) + "\n");
    ASSERT_EQ(list.keys.size(), 1u);
    EXPECT_EQ(list.keys[0].name, c.text);
    const KeyLineReading reading = ReadKeyLine(KeyLine(c.text, 3233, -17));
    ASSERT_TRUE(reading.key) << reading.error;
    EXPECT_EQ(reading.key->name, c.text);
    EXPECT_EQ(reading.key->e, -17);  // numbers are digits, a minus stays
  }
  // The cell's text, as its double quotes came off.
  EXPECT_EQ(CsvCellText("'\t=1"), "\t=1");
  EXPECT_EQ(CsvCellText("'\r"), "\r");
  // A spreadsheet's own formula-like name reads as it stands.
  EXPECT_EQ(ReadClassList("=1+1,3233,17\n").keys.at(0).name, "=1+1");
  EXPECT_EQ(KeyLine("-x", -3233, -1), "'-x,-3233,-1");
  // Any CSV the program reads, such as a names file: the cells as they were written.
  EXPECT_EQ(ReadCsvRows(CsvField("@SUM(1)") + "," + CsvField("'Brien") + "\n"),
            (std::vector<CsvRow>{{1, {"@SUM(1)", "'Brien"}, ""}}));
}

// A name given twice is one key: the later row stands, and a note says so.
TEST(ClassListTest, ALaterRowOfANameReplacesTheEarlier) {
  const ClassList list = ReadClassList(
      "name,n,e\nAlice,3233,17\nBob,253,7\nAlice,3233,17\nCarol,55,3\nBob,2021,5\nalice,3233,17\n");
  EXPECT_EQ(list.keys, (std::vector<ClassKey>{{4, "Alice", 3233, 17},
                                              {5, "Carol", 55, 3},
                                              {6, "Bob", 2021, 5},
                                              {7, "alice", 3233, 17}}));
  EXPECT_EQ(list.replaced,
            (std::vector<ClassListReplacement>{{4, 2, "Alice", true}, {6, 3, "Bob", false}}));
  EXPECT_EQ(list.replaced[0].Text(), "Line 4: Alice’s key again, as on line 2 (listed once)");
  EXPECT_EQ(list.replaced[1].Text(), "Line 6: a new key for Bob replaces the one on line 3");
  // Three rows of one name: the last stands, each later row noted once.
  const ClassList thrice = ReadClassList("A,6,5\nA,15,7\nA,35,5\n");
  EXPECT_EQ(thrice.keys, (std::vector<ClassKey>{{3, "A", 35, 5}}));
  EXPECT_EQ(thrice.replaced,
            (std::vector<ClassListReplacement>{{2, 1, "A", false}, {3, 2, "A", false}}));
  EXPECT_TRUE(list.errors.empty());
}

// A name of more than 1,000 characters is a row that does not read, so that
// no name of a list makes a field or a text slow.
TEST(ClassListTest, NamesHaveAtMostAThousandCharacters) {
  std::string thousand;
  for (int i = 0; i < 1000; ++i) thousand += "\xC3\xAB";  // ë, two bytes each
  const ClassList list = ReadClassList(thousand + ",3233,17\n" + thousand + "x,253,7\n");
  EXPECT_EQ(list.keys, (std::vector<ClassKey>{{1, thousand, 3233, 17}}));
  EXPECT_EQ(list.errors,
            (std::vector<ClassListError>{
                {2, "the name has 1001 characters, more than the 1000 a name may have"}}));
  EXPECT_EQ(Utf8Characters("Zo\xC3\xAB"), 3u);
}

TEST(ClassListTest, KeyLinesToAppend) {
  EXPECT_EQ(KeyLineToAppend("", "Alice", 3233, 17), "name,n,e\nAlice,3233,17\n");
  EXPECT_EQ(KeyLineToAppend("7\n", "Bob", 253, 7), "Bob,253,7\n");
  EXPECT_EQ(KeyLineToAppend("7\r\n", "Bob", 253, 7), "Bob,253,7\r\n");
  EXPECT_EQ(KeyLineToAppend("17", "Bob", 253, 7), "\nBob,253,7\n");
  // Appending to what was appended reads as one list.
  std::string file;
  file += KeyLineToAppend(file, "Alice", 3233, 17);
  file += KeyLineToAppend(file, "Bob", 253, 7);
  const ClassList list = ReadClassList(file);
  EXPECT_EQ(list.keys, (std::vector<ClassKey>{{2, "Alice", 3233, 17}, {3, "Bob", 253, 7}}));
  EXPECT_TRUE(list.errors.empty());
}

TEST(ClassListTest, SharedFactors) {
  // 3233 = 53 · 61, 3599 = 59 · 61, 2773 = 47 · 59, 253 = 11 · 23.
  const std::vector<ClassKey> keys = {{1, "A", 3233, 17}, {2, "B", 253, 7},   {3, "C", 3599, 5},
                                      {4, "D", 1, 3},     {5, "E", 2773, 17}, {6, "F", -3233, 7}};
  const std::vector<SharedFactor> expected = {{0, 2, 61}, {0, 5, 3233}, {2, 4, 59}, {2, 5, 61}};
  EXPECT_EQ(SharedFactors(keys), expected);
}

}  // namespace
