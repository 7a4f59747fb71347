// SPDX-License-Identifier: MIT
#include "print/worksheet.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <bit>
#include <optional>

#include "print/names.h"
#include "session/exercise.h"
#include "session/practice.h"

namespace {

constexpr int kResolution = 300;      // dots per inch of the layout (the PDF is vectors)
constexpr double kMarginMm = 18;      // around every page
constexpr double kRuleSpacingMm = 8;  // between the lines of the room to write
constexpr const char* kFont = "DejaVu Sans";

QString Escaped(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

QString Number(std::uint64_t value) { return QString::number(value); }

// Where a file is said to be in a message: 'path', or standard input or output.
std::string Quoted(const std::string& path, const char* standard) {
  return path == "-" ? standard : "'" + path + "'";
}

// The line under the numbers that tells the student how to check her work.
QString CheckHint(const WorksheetSetting& setting) {
  return QString(
             "Check your answers in rsa-demo: on its Exercise page, type your name exactly as "
             "above%1 and choose %2 digits. It gives you the same numbers and checks each "
             "answer, with a hint when one is wrong.")
      .arg(setting.classSeed.empty()
               ? QString()
               : QString(", the class code %1").arg(Escaped(setting.classSeed)))
      .arg(setting.digits);
}

QString SheetHtml(const Sheet& sheet, const WorksheetSetting& setting, std::size_t index,
                  std::size_t count) {
  const ExerciseNumbers& x = sheet.numbers;
  QString html = QString(
                     "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                     "<td><span style=\"font-size:18pt; font-weight:bold\">RSA by hand</span></td>"
                     "<td align=\"right\" style=\"color:#555555\">Sheet %1 of %2</td></tr></table>"
                     "<p style=\"font-size:15pt\">Name: <b>%3</b></p>")
                     .arg(index + 1)
                     .arg(count)
                     .arg(Escaped(sheet.name));
  html += setting.classSeed.empty()
              ? QString("<p>Primes of %1 digits</p>").arg(setting.digits)
              : QString("<p>Class code: <b>%1</b> &nbsp;·&nbsp; primes of %2 digits</p>")
                    .arg(Escaped(setting.classSeed))
                    .arg(setting.digits);
  html +=
      "<p>Your numbers:</p><table cellspacing=\"0\" cellpadding=\"2\" "
      "style=\"margin-left:24px; font-size:14pt\">";
  const std::pair<const char*, std::uint64_t> given[] = {
      {"p", x.p}, {"q", x.q}, {"e", x.e}, {"m", x.m}, {"c′", x.c2}};
  for (const auto& [symbol, value] : given) {
    html += QString("<tr><td>%1</td><td>&nbsp;=&nbsp;</td><td>%2</td></tr>")
                .arg(QString::fromUtf8(symbol), Number(value));
  }
  html += "</table>";
  const std::pair<const char*, const char*> tasks[] = {
      {"The modulus n = p · q.", "n"},
      {"φ = (p − 1)(q − 1).", "φ"},
      {"The private exponent d, the inverse of e modulo φ: e · d ≡ 1 (mod φ), 1 &lt; d &lt; φ.",
       "d"},
      {"Encrypt m: c = m<sup>e</sup> mod n.", "c"},
      {"Decrypt c′: m′ = c′<sup>d</sup> mod n.", "m′"},
  };
  html +=
      "<p>Work out, with pencil, paper and a calculator:</p><table cellspacing=\"0\" "
      "cellpadding=\"3\" width=\"100%\">";
  for (std::size_t i = 0; i < std::size(tasks); ++i) {
    html += QString(
                "<tr><td width=\"4%\">%1.</td><td>%2</td></tr>"
                "<tr><td></td><td style=\"padding-bottom:10px\">%3 = "
                "______________________________________</td></tr>")
                .arg(i + 1)
                .arg(QString::fromUtf8(tasks[i].first), QString::fromUtf8(tasks[i].second));
  }
  html += "</table>";
  html += QString("<p style=\"font-size:9pt; color:#555555\">%1</p>").arg(CheckHint(setting));
  html += "<p><b>Working</b></p>";
  return html;
}

// The answer key's cells: the headings, then a row for each sheet.
using KeyCells = std::vector<std::vector<QString>>;

KeyCells KeyTable(const std::vector<Sheet>& sheets) {
  KeyCells cells(1);
  for (const char* heading : {"Name", "p", "q", "n", "φ", "e", "d", "m", "c", "c′", "m′"})
    cells[0].push_back(QString::fromUtf8(heading));
  for (const Sheet& sheet : sheets) {
    // A name on one line, so that no page break cuts a row; the longest cut short.
    constexpr qsizetype kLongest = 40;
    QString name = QString::fromStdString(sheet.name);
    if (name.size() > kLongest) name = name.left(kLongest - 1) + QChar(0x2026);
    const ExerciseNumbers& x = sheet.numbers;
    const ExerciseSolution s = SolveExercise(x);
    std::vector<QString> row{name};
    for (const std::uint64_t value : {x.p, x.q, s.n, s.phi, x.e, s.d, x.m, s.c, x.c2, s.m2})
      row.push_back(Number(value));
    cells.push_back(std::move(row));
  }
  return cells;
}

// How the key's table is set: its type and each column's share of the width.
struct KeyType {
  double points = 9;
  std::vector<double> percent;
};

// FitKey(cells, device, width): the largest type, of 9 points or less (5 at
// the least), in which every cell fits its column on one line across the
// width; each column's share is what its widest cell needs, the rest spread alike.
KeyType FitKey(const KeyCells& cells, QPaintDevice* device, double width) {
  KeyType type;
  const std::size_t columns = cells[0].size();
  for (type.points = 9;; type.points -= 0.5) {
    QFont plain(kFont);
    plain.setPointSizeF(type.points);
    QFont bold = plain;
    bold.setBold(true);
    const QFontMetricsF plainMetrics(plain, device), boldMetrics(bold, device);
    std::vector<double> needs(columns, 0);
    for (std::size_t row = 0; row < cells.size(); ++row) {
      const QFontMetricsF& metrics = row == 0 ? boldMetrics : plainMetrics;
      for (std::size_t column = 0; column < columns; ++column) {
        needs[column] = std::max(needs[column], metrics.horizontalAdvance(cells[row][column]));
      }
    }
    double total = 0;
    for (double& need : needs) total += need += plainMetrics.height();  // padding and rules
    if (total <= width || type.points <= 5) {
      const double spare = std::max(0.0, width - total) / static_cast<double>(columns);
      type.percent.clear();
      for (const double need : needs)
        type.percent.push_back(100 * (need + spare) / std::max(total, width));
      return type;
    }
  }
}

QString KeyHtml(const std::vector<Sheet>& sheets, const WorksheetSetting& setting,
                const KeyCells& cells, const KeyType& type) {
  QString html = QString(
                     "<p><span style=\"font-size:16pt; font-weight:bold\">Answer key</span>"
                     " &nbsp; %1 worksheets, primes of %2 digits%3</p>"
                     "<p style=\"font-size:9pt\">n = p · q, φ = (p − 1)(q − 1), d the inverse "
                     "of e modulo φ (the smallest d ≥ 2 with e · d ≡ 1 mod φ; the program also "
                     "takes a d with e · d ≡ 1 modulo λ = lcm(p − 1, q − 1)), c = m<sup>e</sup> "
                     "mod n, m′ = c′<sup>d</sup> mod n.</p>")
                     .arg(sheets.size())
                     .arg(setting.digits)
                     .arg(setting.classSeed.empty()
                              ? QString()
                              : QString(", class code %1").arg(Escaped(setting.classSeed)));
  // What unlocks Reveal on the Exercise page for this class, once the answers may be shown.
  if (const std::string release = session::ReleaseCode(setting.classSeed); !release.empty()) {
    html += QString(
                "<p>Release code: <b>%1</b> &nbsp; Give it to the class when the answers may be "
                "shown: typed beside Reveal on the Exercise page, it unlocks Reveal.</p>")
                .arg(QString::fromStdString(release));
  }
  html += QString(
              "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\" "
              "style=\"border-collapse:collapse; font-size:%1pt\"><thead><tr>")
              .arg(type.points);
  for (std::size_t column = 0; column < cells[0].size(); ++column) {
    html += QString("<th width=\"%1%\">%2</th>")
                .arg(type.percent[column], 0, 'f', 2)
                .arg(cells[0][column].toHtmlEscaped());
  }
  html += "</tr></thead>";
  for (std::size_t row = 1; row < cells.size(); ++row) {
    html += "<tr><td>" + cells[row][0].toHtmlEscaped() + "</td>";
    for (std::size_t column = 1; column < cells[row].size(); ++column)
      html += "<td align=\"right\">" + cells[row][column] + "</td>";
    html += "</tr>";
  }
  html += "</table>";
  return html;
}

// A document laid out for the device in pages of `page` (its pixels).
void Prepare(QTextDocument& document, QPaintDevice* device, QSizeF page, const QString& html) {
  document.documentLayout()->setPaintDevice(device);
  document.setDocumentMargin(0);
  document.setDefaultFont(QFont(kFont, 11));
  // Lines break between words only, never within a number.
  QTextOption option = document.defaultTextOption();
  option.setWrapMode(QTextOption::WordWrap);
  document.setDefaultTextOption(option);
  document.setPageSize(page);
  document.setHtml(html);
}

// The size of the page's area within its margins, in the writer's pixels.
QSizeF PaintSize(const QPdfWriter& writer) {
  return writer.pageLayout().paintRectPixels(writer.resolution()).size();
}

double Millimetres(double mm) { return mm / 25.4 * kResolution; }

void DrawSheet(QPainter& painter, QPdfWriter& writer, const QString& html) {
  const QSizeF page = PaintSize(writer);
  QTextDocument document;
  Prepare(document, &writer, page, html);
  painter.save();
  document.drawContents(&painter, QRectF(QPointF(0, 0), page));
  painter.restore();
  // The room to write: ruled lines from below the text to the foot of the page.
  const double spacing = Millimetres(kRuleSpacingMm);
  painter.save();
  painter.setPen(QPen(QColor(190, 190, 190), Millimetres(0.2)));
  for (double y = document.documentLayout()->documentSize().height() + spacing; y <= page.height();
       y += spacing) {
    painter.drawLine(QPointF(0, y), QPointF(page.width(), y));
  }
  painter.restore();
}

// Draws a laid out document over as many pages as it takes, the first on the page in hand.
void DrawPages(QPainter& painter, QPdfWriter& writer, QTextDocument& document) {
  const QSizeF page = PaintSize(writer);
  for (int i = 0; i < document.pageCount(); ++i) {
    if (i > 0) writer.newPage();
    painter.save();
    painter.translate(0, -i * page.height());
    document.drawContents(&painter, QRectF(QPointF(0, i * page.height()), page));
    painter.restore();
  }
}

// --- the method on the sheet's back: tables to fill in by hand -------------------------------

// The divisions of extended Euclid on φ and e down to the remainder 1, as the pane writes them.
int EuclidDivisions(std::uint64_t phi, std::uint64_t e) {
  int divisions = 0;
  for (std::uint64_t a = phi, b = e; b != 0;) {
    const std::uint64_t r = a % b;
    ++divisions;
    if (r <= 1) break;
    a = b;
    b = r;
  }
  return divisions;
}

int Bits(std::uint64_t value) { return 64 - std::countl_zero(value); }

// Draws the back of a sheet with a painter, line by line down the page (a
// new page where one is full): painted, not laid out as a document, since
// thirty sheets of tables would take the export most of a second.
class HandWorkPainter {
 public:
  HandWorkPainter(QPainter& painter, QPdfWriter& writer)
      : painter_(painter), writer_(writer), page_(PaintSize(writer)) {
    plain_ = QFont(kFont, 10);
    bold_ = plain_;
    bold_.setBold(true);
    small_ = QFont(kFont, 8);
    smallBold_ = small_;
    smallBold_.setBold(true);
  }

  // Text(text, font): a paragraph wrapped across the page, then a gap.
  void Text(const QString& text, const QFont& font, double gapMm = 2) {
    painter_.setFont(font);
    const QRectF room(0, y_, page_.width(), page_.height());
    const QRectF taken = painter_.boundingRect(room, Qt::TextWordWrap, text);
    Room(taken.height());
    painter_.drawText(QRectF(0, y_, page_.width(), taken.height()), Qt::TextWordWrap, text);
    y_ += taken.height() + Millimetres(gapMm);
  }
  // Heading(title, aside): a bold title, and beside it on the right a note.
  void Heading(const QString& title, const QString& aside) {
    painter_.setFont(plain_);
    const double asideWidth = painter_.fontMetrics().horizontalAdvance(aside) + Millimetres(4);
    painter_.setFont(QFont(kFont, 14, QFont::Bold));
    const double height = painter_.fontMetrics().height();
    // A long name cut short, so that it never runs into the note.
    const QString shown = painter_.fontMetrics().elidedText(
        title, Qt::ElideRight, static_cast<int>(page_.width() - asideWidth));
    painter_.drawText(QRectF(0, y_, page_.width(), height), Qt::AlignLeft, shown);
    painter_.setFont(plain_);
    painter_.setPen(QColor(0x55, 0x55, 0x55));
    painter_.drawText(QRectF(0, y_, page_.width(), height), Qt::AlignRight | Qt::AlignVCenter,
                      aside);
    painter_.setPen(Qt::black);
    y_ += height + Millimetres(2);
  }
  // Grid(headings, shares, rows): a table of empty cells, its columns headed
  // (each its share of the width, in percent) and each row by its text.
  void Grid(const QStringList& headings, const std::vector<double>& shares,
            const QStringList& rows) {
    const double rowHeight = Millimetres(5.6);
    std::vector<double> left{0};
    for (const double share : shares) left.push_back(left.back() + page_.width() * share / 100);
    const auto line = [&](const QStringList& cells, const QFont& font) {
      Room(rowHeight);
      painter_.setFont(font);
      painter_.setPen(QPen(QColor(120, 120, 120), Millimetres(0.2)));
      painter_.drawRect(QRectF(0, y_, page_.width(), rowHeight));
      for (std::size_t i = 1; i + 1 < left.size(); ++i)
        painter_.drawLine(QPointF(left[i], y_), QPointF(left[i], y_ + rowHeight));
      painter_.setPen(Qt::black);
      for (qsizetype i = 0; i < cells.size(); ++i) {
        const QRectF cell(left[static_cast<std::size_t>(i)], y_,
                          left[static_cast<std::size_t>(i) + 1] - left[static_cast<std::size_t>(i)],
                          rowHeight);
        painter_.drawText(cell, Qt::AlignCenter, cells[i]);
      }
      y_ += rowHeight;
    };
    line(headings, smallBold_);
    for (const QString& row : rows) line({row}, small_);
    y_ += Millimetres(3);
  }

  const QFont& Plain() const { return plain_; }
  const QFont& Bold() const { return bold_; }

 private:
  // Room(height): a new page when what comes does not fit on this one.
  void Room(double height) {
    if (y_ > 0 && y_ + height > page_.height()) {
      writer_.newPage();
      y_ = 0;
    }
  }

  QPainter& painter_;
  QPdfWriter& writer_;
  QSizeF page_;
  double y_ = 0;
  QFont plain_, bold_, small_, smallBold_;
};

QStringList Counting(int from, int count) {
  QStringList numbers;
  for (int i = 0; i < count; ++i) numbers << QString::number(from + i);
  return numbers;
}

// A square-and-multiply table for a power mod n, a row for each bit of its
// exponent, lowest first as the pane works it, with its partial products
// b · b and b · result (each below 10^10 at the sizes for hand work).
void PowerTable(HandWorkPainter& draw, const QString& exponent, int rows) {
  draw.Grid({"bit", "bit of " + exponent, "b · b", "b = b · b mod n", "b · result",
             "result = b · result mod n"},
            {8, 12, 18, 20, 18, 24}, Counting(0, rows));
}

// DrawHandWork(painter, writer, sheet, setting, index, count): at the sizes
// for hand work, the sheet's back on a page of its own after it: an
// extended-Euclid table for d (a row for each division) and square-and-
// multiply tables for c and m′, rows and columns headed and every cell
// empty; m′'s table has a row for each bit d may have (d < φ), so that its
// length tells nothing of d. Nothing at the other sizes.
void DrawHandWork(QPainter& painter, QPdfWriter& writer, const Sheet& sheet,
                  const WorksheetSetting& setting, std::size_t index, std::size_t count) {
  if (setting.digits > kMostHandDigits) return;
  const ExerciseNumbers& x = sheet.numbers;
  const std::uint64_t phi = (x.p - 1) * (x.q - 1);
  writer.newPage();
  painter.save();
  HandWorkPainter draw(painter, writer);
  draw.Heading("The method, to fill in: " + QString::fromStdString(sheet.name),
               QString("Sheet %1 of %2, back").arg(index + 1).arg(count));
  draw.Text(QString::fromUtf8(
                "3. d by extended Euclid. Divide φ by e, then each divisor by the remainder "
                "(a = q · b + r) until the remainder is 1; write each remainder as a combination "
                "of φ and e. The coefficient of e in the last is d (add φ if it is negative)."),
            draw.Plain());
  draw.Grid({"step", "a", "q", "b", "r", QString::fromUtf8("r = … · φ + … · e")},
            {8, 16, 12, 16, 16, 32}, Counting(1, EuclidDivisions(phi, x.e)));
  draw.Text(QString::fromUtf8("d = ____________     check: e · d mod φ = ____________"),
            draw.Plain(), 4);
  draw.Text(QString::fromUtf8(
                "4. c = mᵉ mod n by square and multiply. Start with b = m and result = 1. For each "
                "bit of e from the lowest (bit 0): from bit 1 on, b = b · b mod n; where the bit "
                "is 1, result = b · result mod n. The last result is c."),
            draw.Plain());
  PowerTable(draw, "e", Bits(x.e));
  draw.Text(QString::fromUtf8("5. m′ = c′ᵈ mod n in the same way, from b = c′ (as many rows as d "
                              "has bits)."),
            draw.Plain());
  PowerTable(draw, "d", Bits(phi - 1));
  painter.restore();
}

// The answer key, its table across the page.
void DrawKey(QPainter& painter, QPdfWriter& writer, const std::vector<Sheet>& sheets,
             const WorksheetSetting& setting) {
  const QSizeF page = PaintSize(writer);
  const KeyCells cells = KeyTable(sheets);
  QTextDocument document;
  Prepare(document, &writer, page,
          KeyHtml(sheets, setting, cells, FitKey(cells, &writer, page.width())));
  DrawPages(painter, writer, document);
}

std::string ReadAll(FileReader& reader) {
  std::string bytes;
  char piece[1 << 16];
  while (const std::size_t size = reader.Read(piece, sizeof piece)) bytes.append(piece, size);
  return bytes;
}

std::vector<std::string> ReadNamesFile(const std::string& path, Opening opening) {
  const std::string where = Quoted(path, "standard input");
  std::string bytes;
  try {
    std::optional<FileReader> reader;
    if (path == "-") {
      reader.emplace(FileReader::StandardInput());
    } else {
      reader.emplace(path, opening);
    }
    bytes = ReadAll(*reader);
  } catch (const EFileSystem& failure) {
    throw EWorksheet("cannot open " + where + ": " + failure.what());
  }
  try {
    return ReadNames(bytes);
  } catch (const ENamesFile& failure) {
    throw EWorksheet(where + ": " + failure.what());
  }
}

// An output file, or standard output for "-".
FileWriter OpenOutput(const std::string& path, Opening opening) {
  if (path == "-") return FileWriter::StandardOutput();
  try {
    return FileWriter(path, opening);
  } catch (const EFileSystem& failure) {
    throw EWorksheet("cannot write '" + path + "': " + failure.what());
  }
}

void WriteOut(FileWriter& writer, const std::string& path, std::string_view bytes) {
  try {
    writer.Write(bytes);
    writer.Commit();
  } catch (const EFileSystem& failure) {
    throw EWorksheet("cannot write " + Quoted(path, "standard output") + ": " + failure.what());
  }
}

}  // namespace

std::vector<Sheet> MakeSheets(const std::vector<std::string>& names,
                              const WorksheetSetting& setting) {
  std::vector<Sheet> sheets;
  sheets.reserve(names.size());
  for (const std::string& name : names) {
    sheets.push_back(
        {name, session::Exercise::ForStudent(setting.classSeed, name, setting.digits).Given()});
  }
  return sheets;
}

QByteArray WorksheetsPdf(const std::vector<Sheet>& sheets, const WorksheetSetting& setting) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setResolution(kResolution);
  writer.setTitle("RSA worksheets");
  writer.setCreator("rsa-demo");
  writer.setPageLayout(QPageLayout(
      QPageSize(QPageSize::A4), sheets.empty() ? QPageLayout::Landscape : QPageLayout::Portrait,
      QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
  QPainter painter(&writer);
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    if (i > 0) writer.newPage();
    DrawSheet(painter, writer, SheetHtml(sheets[i], setting, i, sheets.size()));
    DrawHandWork(painter, writer, sheets[i], setting, i, sheets.size());
  }
  // The key across the page, which holds its eleven columns.
  if (!sheets.empty()) {
    writer.setPageOrientation(QPageLayout::Landscape);
    writer.newPage();
  }
  DrawKey(painter, writer, sheets, setting);
  painter.end();
  return bytes;
}

std::string AnswerKeyCsv(const std::vector<Sheet>& sheets) {
  std::string csv = session::AnswerKeyHeader() + "\n";
  for (const Sheet& sheet : sheets) csv += session::AnswerKeyLine(sheet.name, sheet.numbers) + "\n";
  return csv;
}

std::size_t WriteWorksheets(const WorksheetFiles& files, const WorksheetSetting& setting,
                            Opening opening) {
  const std::vector<Sheet> sheets = MakeSheets(ReadNamesFile(files.names, opening), setting);
  const QByteArray pdf = WorksheetsPdf(sheets, setting);
  const std::string csv = files.answers.empty() ? std::string() : AnswerKeyCsv(sheets);
  // Both files open (each a new file beside its target) before either takes its place.
  FileWriter pdfFile = OpenOutput(files.pdf, opening);
  std::optional<FileWriter> csvFile;
  if (!files.answers.empty()) csvFile.emplace(OpenOutput(files.answers, opening));
  WriteOut(pdfFile, files.pdf, std::string_view(pdf.constData(), pdf.size()));
  if (csvFile) WriteOut(*csvFile, files.answers, csv);
  return sheets.size();
}
