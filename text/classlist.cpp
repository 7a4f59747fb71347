// SPDX-License-Identifier: MIT
#include "text/classlist.h"

#include <numeric>
#include <unordered_map>

#include "arith/arith.h"
#include "text/ansi.h"
#include "text/numbertext.h"
#include "text/translate.h"

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

// Whether the bytes are UTF-8: no stray continuation byte, no overlong form,
// no surrogate, nothing above U+10FFFF.
bool IsUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
      length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
      length = 3;
      if (b == 0xE0) low = 0xA0;
      if (b == 0xED) high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      length = 4;
      if (b == 0xF0) low = 0x90;
      if (b == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (bytes.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto c = static_cast<unsigned char>(bytes[i + k]);
      if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) return false;
    }
    i += length;
  }
  return true;
}

void AppendUtf8(char16_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Windows-1252 bytes as UTF-8, each byte the character a plain text holds.
std::string FromWindows1252(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 4);
  for (const char b : bytes) AppendUtf8(RealChar(static_cast<unsigned char>(b)), text);
  return text;
}

struct Field {
  std::string text;
  bool quoted = false;
};

struct Record {
  std::size_t line = 0;
  std::vector<Field> fields;
  std::string error;  // how its quotes are wrong; empty when they are right
};

// The separator: a comma on the first line that is not blank, else a
// semicolon there, else a tab there, else a comma.
char FindSeparator(std::string_view text) {
  bool commas = false, semicolons = false, tabs = false, content = false, quoted = false;
  for (const char c : text) {
    if (c == '"') quoted = !quoted;
    if (quoted) {
      content = true;
      continue;
    }
    if (IsLineBreak(c)) {
      if (content) break;
      continue;
    }
    if (c == ',') commas = true;
    if (c == ';') semicolons = true;
    if (c == '\t') tabs = true;
    if (c != ' ' && c != '\t') content = true;
  }
  if (commas) return ',';
  if (semicolons) return ';';
  if (tabs) return '\t';
  return ',';
}

// Reads the rows of a CSV text one at a time, counting its lines.
class RecordReader {
 public:
  RecordReader(std::string_view text, char separator) : text_(text), separator_(separator) {}

  // Next(record): the next row; false at the end of the text.
  bool Next(Record& record) {
    if (pos_ >= text_.size()) return false;
    record = Record{};
    record.line = line_;
    const std::size_t start = pos_;
    for (;;) {
      SkipBlanks();
      Field field;
      if (pos_ < text_.size() && text_[pos_] == '"') {
        field.quoted = true;
        if (!ReadQuoted(field.text)) {
          // Never closed: this row is the line it starts on, and the
          // lines after it are read again as rows of their own.
          record.error = i18n::Format(
              i18n::translate("text/classlist", "a quote opens field %1 and is never closed"),
              record.fields.size() + 1);
          pos_ = start;
          line_ = record.line;
          SkipLine();
          return true;
        }
        SkipBlanks();
        if (pos_ < text_.size() && text_[pos_] != separator_ && !IsLineBreak(text_[pos_])) {
          record.error = i18n::Format(
              i18n::translate("text/classlist", "text follows the closing quote of field %1"),
              record.fields.size() + 1);
          SkipLine();
          return true;
        }
      } else {
        const std::size_t begin = pos_;
        while (pos_ < text_.size() && text_[pos_] != separator_ && !IsLineBreak(text_[pos_])) {
          ++pos_;
        }
        field.text = std::string(Trimmed(text_.substr(begin, pos_ - begin)));
      }
      record.fields.push_back(std::move(field));
      if (pos_ < text_.size() && text_[pos_] == separator_) {
        ++pos_;
        continue;
      }
      SkipLineBreak();
      return true;
    }
  }

  // Blank(c): a blank around a field (the tab only where it separates nothing).
  bool Blank(char c) const { return c == ' ' || (c == '\t' && separator_ != '\t'); }

  std::string_view Trimmed(std::string_view s) const {
    while (!s.empty() && Blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && Blank(s.back())) s.remove_suffix(1);
    return s;
  }

 private:
  // Past the blanks before a field, and a byte order mark among them (one
  // that starts a line, as where two files were joined, reads as nothing).
  void SkipBlanks() {
    for (;;) {
      if (pos_ < text_.size() && Blank(text_[pos_])) {
        ++pos_;
      } else if (text_.substr(pos_).starts_with(kUtf8Mark)) {
        pos_ += kUtf8Mark.size();
      } else {
        return;
      }
    }
  }

  // At a line break: past it (CR LF is one), one line further.
  void SkipLineBreak() {
    if (pos_ >= text_.size()) return;
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
    ++line_;
  }

  void SkipLine() {
    while (pos_ < text_.size() && !IsLineBreak(text_[pos_])) ++pos_;
    SkipLineBreak();
  }

  // At an opening quote: the field up to its closing quote, "" read as ";
  // false when the text ends first.
  bool ReadQuoted(std::string& out) {
    ++pos_;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == '"') {
        if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
          out += '"';
          pos_ += 2;
          continue;
        }
        ++pos_;
        return true;
      }
      if (IsLineBreak(c)) {
        const std::size_t before = pos_;
        SkipLineBreak();
        out.append(text_.substr(before, pos_ - before));
        continue;
      }
      out += c;
      ++pos_;
    }
    return false;
  }

  std::string_view text_;
  char separator_;
  std::size_t pos_ = 0;
  std::size_t line_ = 1;
};

std::string Lower(std::string_view s) {
  std::string lower(s);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

bool IsBlank(const Record& record) {
  if (!record.error.empty()) return false;
  for (const Field& field : record.fields) {
    if (!field.text.empty()) return false;
  }
  return true;
}

// Drops the empty fields after the third, as a spreadsheet pads its rows.
void DropPadding(Record& record) {
  while (record.fields.size() > 3 && record.fields.back().text.empty()) record.fields.pop_back();
}

bool IsHeader(const Record& record, const RecordReader& reader) {
  return record.error.empty() && record.fields.size() == 3 &&
         Lower(reader.Trimmed(record.fields[0].text)) == "name" &&
         Lower(reader.Trimmed(record.fields[1].text)) == "n" &&
         Lower(reader.Trimmed(record.fields[2].text)) == "e";
}

// One of the numbers: blanks around it dropped, then the field rule.
std::optional<std::int64_t> Number(const std::string& text, const RecordReader& reader,
                                   const char* what, std::string& problems) {
  const std::string_view trimmed = reader.Trimmed(text);
  try {
    return FieldInteger(trimmed);
  } catch (const EConvertError& failure) {
    problems += (problems.empty() ? "" : "; ") + std::string(what) + ": " + failure.what();
    return std::nullopt;
  }
}

// The key of a row that is neither blank nor a header, or its error.
std::optional<ClassKey> KeyOf(const Record& record, const RecordReader& reader,
                              std::string& problems) {
  if (!record.error.empty()) {
    problems = record.error;
    return std::nullopt;
  }
  const std::size_t count = record.fields.size();
  if (count != 3) {
    problems = i18n::Format(
        count < 3
            ? i18n::translate("text/classlist", "too few fields: %1 where a key has 3 (name, n, e)")
            : i18n::translate("text/classlist",
                              "too many fields: %1 where a key has 3 (name, n, e); a name with a "
                              "separator in it goes in double quotes"),
        count);
    return std::nullopt;
  }
  ClassKey key;
  key.line = record.line;
  key.name = CsvCellText(record.fields[0].text);
  if (key.name.empty()) {
    problems = i18n::translate("text/classlist", "the name is empty");
  } else {
    for (const char c : key.name) {
      const auto b = static_cast<unsigned char>(c);
      if (b < 0x20 || b == 0x7F) {
        problems = i18n::translate("text/classlist",
                                   "the name holds a line break or another control character");
        break;
      }
    }
    if (const std::size_t characters = Utf8Characters(key.name);
        problems.empty() && characters > kNameCharacters) {
      problems = i18n::Format(
          i18n::translate("text/classlist",
                          "the name has %1 characters, more than the %2 a name may have"),
          characters, kNameCharacters);
    }
  }
  const std::optional<std::int64_t> n = Number(record.fields[1].text, reader, "n", problems);
  const std::optional<std::int64_t> e = Number(record.fields[2].text, reader, "e", problems);
  if (!problems.empty()) return std::nullopt;
  key.n = *n;
  key.e = *e;
  return key;
}

// Whether a spreadsheet takes a cell that begins with c for a formula.
bool StartsFormula(char c) {
  return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

// Whether the text, past its leading single quotes, begins a formula.
bool NeedsTextMark(std::string_view text) {
  const std::size_t first = text.find_first_not_of('\'');
  return first != std::string_view::npos && StartsFormula(text[first]);
}

bool NeedsQuotes(std::string_view text) {
  if (text.empty()) return false;
  if (text.front() == ' ' || text.back() == ' ' || text.front() == '\t' || text.back() == '\t' ||
      text.starts_with(kUtf8Mark)) {
    return true;
  }
  return text.find_first_of(",;\t\"\r\n") != std::string_view::npos;
}

// DropReplaced(list): of the keys of one name, the last stays; a note for each later one.
void DropReplaced(ClassList& list) {
  std::unordered_map<std::string_view, std::size_t> last;  // name -> index of its last key
  std::vector<bool> dropped(list.keys.size(), false);
  for (std::size_t i = 0; i < list.keys.size(); ++i) {
    const ClassKey& key = list.keys[i];
    const auto [at, added] = last.try_emplace(key.name, i);
    if (added) continue;
    const ClassKey& earlier = list.keys[at->second];
    list.replaced.push_back(
        {key.line, earlier.line, key.name, earlier.n == key.n && earlier.e == key.e});
    dropped[at->second] = true;
    at->second = i;
  }
  if (list.replaced.empty()) return;
  std::vector<ClassKey> kept;
  kept.reserve(last.size());
  for (std::size_t i = 0; i < list.keys.size(); ++i) {
    if (!dropped[i]) kept.push_back(std::move(list.keys[i]));
  }
  list.keys = std::move(kept);
}

constexpr const char* kUtf16Refused = QT_TRANSLATE_NOOP(
    "text/classlist", "the file is UTF-16 text; save it as CSV (UTF-8 or comma separated) instead");

// CsvText(bytes, converted): false for UTF-16 text; else true, and bytes the
// text as UTF-8 without its byte order mark (converted holds it when it was
// Windows-1252).
bool CsvText(std::string_view& bytes, std::string& converted) {
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return false;
  if (bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
  if (!IsUtf8(bytes)) {
    converted = FromWindows1252(bytes);
    bytes = converted;
  }
  return true;
}

}  // namespace

std::size_t Utf8Characters(std::string_view text) {
  std::size_t characters = 0;
  for (const char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return characters;
}

std::string ClassListReplacement::Text() const {
  return i18n::Format(
      same ? i18n::translate("text/classlist",
                             "Line %1: %2’s key again, as on line %3 (listed once)")
           : i18n::translate("text/classlist",
                             "Line %1: a new key for %2 replaces the one on line %3"),
      line, name, earlier);
}

std::string ClassListError::Text() const {
  return i18n::Format(i18n::translate("text/classlist", "Line %1: %2"), line, message);
}

ClassList ReadClassList(std::string_view bytes) {
  ClassList list;
  std::string converted;
  if (!CsvText(bytes, converted)) {
    list.errors.push_back({1, i18n::translate("text/classlist", kUtf16Refused)});
    return list;
  }
  RecordReader reader(bytes, FindSeparator(bytes));
  Record record;
  while (reader.Next(record)) {
    DropPadding(record);
    if (IsBlank(record) || IsHeader(record, reader)) continue;
    std::string problems;
    if (std::optional<ClassKey> key = KeyOf(record, reader, problems)) {
      list.keys.push_back(std::move(*key));
    } else {
      list.errors.push_back({record.line, std::move(problems)});
    }
  }
  DropReplaced(list);
  return list;
}

KeyLineReading ReadKeyLine(std::string_view text) {
  KeyLineReading reading;
  const ClassList list = ReadClassList(text);
  if (list.keys.size() + list.errors.size() > 1) {
    reading.error = i18n::translate("text/classlist", "a key line is one line: name,n,e");
  } else if (!list.errors.empty()) {
    reading.error = list.errors.front().message;
  } else if (list.keys.empty()) {
    reading.error = i18n::translate("text/classlist", "no key: a key line is name,n,e");
  } else {
    reading.key = list.keys.front();
    reading.key->line = 1;
  }
  return reading;
}

std::string CsvField(std::string_view text) {
  std::string cell = NeedsTextMark(text) ? "'" + std::string(text) : std::string(text);
  if (!NeedsQuotes(cell)) return cell;
  std::string field = "\"";
  for (const char c : cell) {
    if (c == '"') field += '"';
    field += c;
  }
  field += '"';
  return field;
}

std::string CsvCellText(std::string_view cell) {
  if (cell.starts_with('\'') && NeedsTextMark(cell.substr(1))) cell.remove_prefix(1);
  return std::string(cell);
}

std::string KeyLine(std::string_view name, std::int64_t n, std::int64_t e) {
  return CsvField(name) + "," + DecimalText(n) + "," + DecimalText(e);
}

std::string KeyLineToAppend(std::string_view fileEnd, std::string_view name, std::int64_t n,
                            std::int64_t e) {
  if (fileEnd.empty()) return "name,n,e\n" + KeyLine(name, n, e) + "\n";
  const std::string lineEnd = fileEnd.ends_with("\r\n") ? "\r\n" : "\n";
  const std::string before = IsLineBreak(fileEnd.back()) ? "" : lineEnd;
  return before + KeyLine(name, n, e) + lineEnd;
}

std::vector<SharedFactor> SharedFactors(const std::vector<ClassKey>& keys) {
  std::vector<SharedFactor> shared;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::uint64_t a = Magnitude(keys[i].n);
    if (a < 2) continue;
    for (std::size_t j = i + 1; j < keys.size(); ++j) {
      const std::uint64_t b = Magnitude(keys[j].n);
      if (b < 2) continue;
      const std::uint64_t g = std::gcd(a, b);
      if (g > 1) shared.push_back({i, j, g});
    }
  }
  return shared;
}

std::vector<CsvRow> ReadCsvRows(std::string_view bytes) {
  std::vector<CsvRow> rows;
  std::string converted;
  if (!CsvText(bytes, converted)) return {{1, {}, kUtf16Refused}};
  RecordReader reader(bytes, FindSeparator(bytes));
  Record record;
  while (reader.Next(record)) {
    if (IsBlank(record)) continue;
    CsvRow row{record.line, {}, std::move(record.error)};
    for (Field& field : record.fields) row.fields.push_back(CsvCellText(field.text));
    rows.push_back(std::move(row));
  }
  return rows;
}
