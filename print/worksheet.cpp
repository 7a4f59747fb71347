// SPDX-License-Identifier: MIT
#include "print/worksheet.h"

#include <sys/stat.h>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <filesystem>
#include <map>
#include <numeric>
#include <optional>

#include "print/names.h"
#include "session/exercise.h"
#include "session/practice.h"
#include "text/translate.h"

namespace {

constexpr int kResolution = 300;      // dots per inch of the layout (the PDF is vectors)
constexpr double kMarginMm = 18;      // around every page
constexpr double kRuleSpacingMm = 8;  // between the lines of the room to write
constexpr const char* kFont = "DejaVu Sans";

// The steps of one export, told to its progress, which may stop it.
class Steps {
 public:
  Steps(WorksheetProgress progress, std::size_t total)
      : progress_(std::move(progress)), total_(total) {}
  // Step(): one more done; fails with EWorksheetCancelled when the progress says stop.
  void Step() {
    ++done_;
    if (progress_ && !progress_(done_, total_))
      throw EWorksheetCancelled(i18n::translate("print/worksheet", "cancelled"));
  }

 private:
  WorksheetProgress progress_;
  std::size_t total_;
  std::size_t done_ = 0;
};

QString Escaped(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

QString Number(std::uint64_t value) { return QString::number(value); }

// A text of the sheets in the current language, as Qt's text.
QString Text(const std::string& text) { return QString::fromStdString(text); }

// The parts of a translated pattern before and after its place %1, for a
// value drawn in a type of its own (raised, or bold).
std::pair<QString, QString> AroundPlace(const std::string& pattern) {
  const QString text = Text(pattern);
  const qsizetype place = text.indexOf("%1");
  if (place < 0) return {text, QString()};
  return {text.left(place), text.mid(place + 2)};
}

// Where a file is said to be in a message: 'path', or standard input or output.
std::string Quoted(const std::string& path, const std::string& standard) {
  return path == "-" ? standard : "'" + path + "'";
}

// The line under the numbers that tells the student how to check her work.
QString CheckHint(const WorksheetSetting& setting) {
  if (setting.classSeed.empty()) {
    return Text(i18n::Format(
        i18n::translate("print/worksheet",
                        "Check your answers in rsa-demo: on its Exercise page, type your name "
                        "exactly as above and choose %1 digits. It gives you the same numbers and "
                        "checks each answer, with a hint when one is wrong."),
        setting.digits));
  }
  return Text(i18n::Format(
      i18n::translate("print/worksheet",
                      "Check your answers in rsa-demo: on its Exercise page, type your name "
                      "exactly as above, the class code %1 and choose %2 digits. It gives you the "
                      "same numbers and checks each answer, with a hint when one is wrong."),
      setting.classSeed, setting.digits));
}

// A PDF writer of the setting's page size into bytes, at the layout's
// resolution, the page upright or across.
class PdfPages {
 public:
  PdfPages(const WorksheetSetting& setting, const QString& title,
           QPageLayout::Orientation orientation)
      : buffer_(&bytes_) {
    buffer_.open(QIODevice::WriteOnly);
    writer_.emplace(&buffer_);
    writer_->setResolution(kResolution);
    writer_->setTitle(title);
    writer_->setCreator("rsa-demo");
    writer_->setPageLayout(QPageLayout(
        QPageSize(setting.pageSize == PageSize::Letter ? QPageSize::Letter : QPageSize::A4),
        orientation, QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
        QPageLayout::Millimeter));
  }
  QPdfWriter& Writer() { return *writer_; }
  // Bytes(): the PDF, its painter ended.
  QByteArray Bytes() {
    writer_.reset();
    return bytes_;
  }

 private:
  QByteArray bytes_;
  QBuffer buffer_;
  std::optional<QPdfWriter> writer_;
};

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

double Points(double points) { return points * kResolution / 72.0; }

QFont SheetFont(double points, bool bold = false) {
  QFont font(kFont);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// The texts every sheet repeats, shaped once for the whole export and drawn
// as glyph runs (text in the PDF still), since shaping them again for each
// page would take most of a page's time.
class Shapes {
 public:
  explicit Shapes(QPaintDevice* device) : device_(device) {}

  // Line(painter, font, baseline, text): draws the text from the point on its
  // baseline; returns its width.
  double Line(QPainter& painter, const QFont& font, QPointF baseline, const QString& text) {
    const Shaped& shaped = Of(font, text, -1);
    for (const QGlyphRun& run : shaped.runs)
      painter.drawGlyphRun(baseline - QPointF(0, shaped.ascent), run);
    return shaped.width;
  }
  // Wrapped(painter, font, y, width, text): draws the text in lines across
  // the width from the top y; returns the height it took.
  double Wrapped(QPainter& painter, const QFont& font, double y, double width,
                 const QString& text) {
    const Shaped& shaped = Of(font, text, width);
    for (const QGlyphRun& run : shaped.runs) painter.drawGlyphRun(QPointF(0, y), run);
    return shaped.height;
  }

 private:
  struct Shaped {
    QList<QGlyphRun> runs;
    double width = 0, height = 0, ascent = 0;
  };
  const Shaped& Of(const QFont& font, const QString& text, double width) {
    const QString key = font.key() + '|' + QString::number(width) + '|' + text;
    auto found = shaped_.find(key);
    if (found != shaped_.end()) return found->second;
    QTextLayout layout(text, font, device_);
    QTextOption option;
    option.setWrapMode(width < 0 ? QTextOption::NoWrap : QTextOption::WordWrap);
    layout.setTextOption(option);
    Shaped shaped;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width < 0 ? 1e9 : width);
      line.setPosition(QPointF(0, shaped.height));
      if (shaped.height == 0) shaped.ascent = line.ascent();
      shaped.height += line.height();
      shaped.width = std::max(shaped.width, line.naturalTextWidth());
    }
    layout.endLayout();
    shaped.runs = layout.glyphRuns();
    return shaped_.emplace(key, std::move(shaped)).first->second;
  }

  QPaintDevice* device_;
  std::map<QString, Shaped> shaped_;
};

// A line of text with superscripts, as parts: (text, raised). Drawn on the
// baseline y from x; returns where it ends.
using RichLine = std::vector<std::pair<QString, bool>>;
double DrawRich(QPainter& painter, Shapes& shapes, const QFont& font, double x, double y,
                const RichLine& line) {
  QFont raised = font;
  raised.setPointSizeF(font.pointSizeF() * 0.7);
  const double lift = QFontMetricsF(font, painter.device()).ascent() * 0.4;
  for (const auto& [text, up] : line)
    x += shapes.Line(painter, up ? raised : font, QPointF(x, up ? y - lift : y), text);
  return x;
}

// Draws wrapped text across the width from the top y; returns the height it took.
double DrawParagraph(QPainter& painter, const QFont& font, double y, double width,
                     const QString& text) {
  painter.setFont(font);
  QRectF taken;
  painter.drawText(QRectF(0, y, width, 1e6), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text,
                   &taken);
  return taken.height();
}

// One student's page, drawn straight on the painter (a page's text laid out
// by lines, so that each sheet takes the same short time): the title, her
// name and numbers, the five tasks, the hint, then ruled room to write.
void DrawSheet(QPainter& painter, Shapes& shapes, QSizeF page, const Sheet& sheet,
               const WorksheetSetting& setting, std::size_t index, std::size_t count) {
  const ExerciseNumbers& x = sheet.numbers;
  const QFont title = SheetFont(18, true), plain = SheetFont(11), bold = SheetFont(11, true),
              large = SheetFont(15), largeBold = SheetFont(15, true), numbers = SheetFont(14),
              small = SheetFont(9);
  const auto metrics = [&painter](const QFont& font) {
    return QFontMetricsF(font, painter.device());
  };
  const double gap = metrics(plain).height() * 0.6;  // between paragraphs
  painter.setPen(Qt::black);

  double y = metrics(title).ascent();
  shapes.Line(painter, title, QPointF(0, y),
              Text(i18n::translate("print/worksheet", "RSA by hand")));
  painter.setFont(plain);
  painter.setPen(QColor(0x55, 0x55, 0x55));
  const QString of =
      Text(i18n::Format(i18n::translate("print/worksheet", "Sheet %1 of %2"), index + 1, count));
  painter.drawText(QPointF(page.width() - metrics(plain).horizontalAdvance(of), y), of);
  painter.setPen(Qt::black);
  y += metrics(title).descent() + gap;

  const double nameX = shapes.Line(painter, large, QPointF(0, y + metrics(large).ascent()),
                                   Text(i18n::translate("print/worksheet", "Name: ")));
  painter.save();
  painter.translate(nameX, 0);
  y += DrawParagraph(painter, largeBold, y, page.width() - nameX,
                     QString::fromStdString(sheet.name)) +
       gap;
  painter.restore();

  y += metrics(plain).ascent();
  if (setting.classSeed.empty()) {
    shapes.Line(painter, plain, QPointF(0, y),
                Text(i18n::Format(i18n::translate("print/worksheet", "Primes of %1 digits"),
                                  setting.digits)));
  } else {
    const QString code = metrics(bold).elidedText(QString::fromStdString(setting.classSeed),
                                                  Qt::ElideRight, page.width() / 2);
    // The code in bold at its place in the line.
    const auto [before, rest] = AroundPlace(
        i18n::Format(i18n::translate("print/worksheet", "Class code: %1  ·  primes of %2 digits"),
                     "%1", setting.digits));
    const double at = shapes.Line(painter, plain, QPointF(0, y), before);
    const double after = at + shapes.Line(painter, bold, QPointF(at, y), code);
    shapes.Line(painter, plain, QPointF(after, y), rest);
  }
  y += metrics(plain).descent() + gap + metrics(plain).ascent();
  shapes.Line(painter, plain, QPointF(0, y),
              Text(i18n::translate("print/worksheet", "Your numbers:")));
  y += metrics(plain).descent();

  const std::pair<const char*, std::uint64_t> given[] = {
      {"p", x.p}, {"q", x.q}, {"e", x.e}, {"m", x.m}, {"c′", x.c2}};
  const double indent = Points(18), symbolWidth = metrics(numbers).horizontalAdvance("c′  ");
  painter.setFont(numbers);
  for (const auto& [symbol, value] : given) {
    y += metrics(numbers).lineSpacing();
    shapes.Line(painter, numbers, QPointF(indent, y), QString::fromUtf8(symbol));
    const double equals = shapes.Line(painter, numbers, QPointF(indent + symbolWidth, y), "=  ");
    painter.drawText(QPointF(indent + symbolWidth + equals, y), Number(value));
  }
  y += metrics(numbers).descent() + gap + metrics(plain).ascent();
  painter.setFont(plain);
  shapes.Line(
      painter, plain, QPointF(0, y),
      Text(i18n::translate("print/worksheet", "Work out, with pencil, paper and a calculator:")));
  y += metrics(plain).descent();

  // A task with a power: its exponent raised at the place %1.
  const auto power = [](const std::string& pattern, const char* exponent) {
    const auto [before, after] = AroundPlace(pattern);
    return RichLine{{before, false}, {exponent, true}, {after, false}};
  };
  const RichLine tasks[] = {
      {{Text(i18n::translate("print/worksheet", "The modulus n = p · q.")), false}},
      {{Text(i18n::translate("print/worksheet", "φ = (p − 1)(q − 1).")), false}},
      {{Text(i18n::translate(
            "print/worksheet",
            "The private exponent d, the inverse of e modulo φ: e · d ≡ 1 (mod φ), 1 < d < φ.")),
        false}},
      power(i18n::translate("print/worksheet", "Encrypt m: c = m%1 mod n."), "e"),
      power(i18n::translate("print/worksheet", "Decrypt c′: m′ = c′%1 mod n."), "d"),
  };
  const char* const answers[] = {"n", "φ", "d", "c", "m′"};
  const double taskX = page.width() * 0.04, line = metrics(plain).lineSpacing();
  for (std::size_t i = 0; i < std::size(tasks); ++i) {
    y += line * 1.3;
    shapes.Line(painter, plain, QPointF(0, y), QString("%1.").arg(i + 1));
    DrawRich(painter, shapes, plain, taskX, y, tasks[i]);
    y += line * 1.5;
    shapes.Line(painter, plain, QPointF(taskX, y),
                QString::fromUtf8(answers[i]) + " = ______________________________________");
  }
  y += metrics(plain).descent() + gap;
  painter.setPen(QColor(0x55, 0x55, 0x55));
  y += shapes.Wrapped(painter, small, y, page.width(), CheckHint(setting)) + gap;
  painter.setPen(Qt::black);
  y += metrics(bold).ascent();
  shapes.Line(painter, bold, QPointF(0, y), Text(i18n::translate("print/worksheet", "Working")));
  y += metrics(bold).descent();

  // The room to write: ruled lines from below the text to the foot of the page.
  const double spacing = Millimetres(kRuleSpacingMm);
  painter.save();
  painter.setPen(QPen(QColor(190, 190, 190), Millimetres(0.2)));
  for (double rule = y + spacing; rule <= page.height(); rule += spacing)
    painter.drawLine(QPointF(0, rule), QPointF(page.width(), rule));
  painter.restore();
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
    plain_ = SheetFont(10);
    bold_ = plain_;
    bold_.setBold(true);
    small_ = SheetFont(8);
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
    painter_.setFont(SheetFont(14, true));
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
void PowerTable(HandWorkPainter& draw, const char* exponent, int rows) {
  draw.Grid({Text(i18n::translate("print/worksheet", "bit")),
             Text(i18n::Format(i18n::translate("print/worksheet", "bit of %1"), exponent)), "b · b",
             "b = b · b mod n", Text(i18n::translate("print/worksheet", "b · result")),
             Text(i18n::translate("print/worksheet", "result = b · result mod n"))},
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
  draw.Heading(Text(i18n::Format(i18n::translate("print/worksheet", "The method, to fill in: %1"),
                                 sheet.name)),
               Text(i18n::Format(i18n::translate("print/worksheet", "Sheet %1 of %2, back"),
                                 index + 1, count)));
  draw.Text(Text(i18n::translate(
                "print/worksheet",
                "3. d by extended Euclid. Divide φ by e, then each divisor by the remainder "
                "(a = q · b + r) until the remainder is 1; write each remainder as a combination "
                "of φ and e. The coefficient of e in the last is d (add φ if it is negative).")),
            draw.Plain());
  draw.Grid({Text(i18n::translate("print/worksheet", "step")), "a", "q", "b", "r",
             QString::fromUtf8("r = … · φ + … · e")},
            {8, 16, 12, 16, 16, 32}, Counting(1, EuclidDivisions(phi, x.e)));
  draw.Text(Text(i18n::translate("print/worksheet",
                                 "d = ____________     check: e · d mod φ = ____________")),
            draw.Plain(), 4);
  draw.Text(Text(i18n::translate(
                "print/worksheet",
                "4. c = mᵉ mod n by square and multiply. Start with b = m and result = 1. For each "
                "bit of e from the lowest (bit 0): from bit 1 on, b = b · b mod n; where the bit "
                "is 1, result = b · result mod n. The last result is c.")),
            draw.Plain());
  PowerTable(draw, "e", Bits(x.e));
  draw.Text(Text(i18n::translate("print/worksheet",
                                 "5. m′ = c′ᵈ mod n in the same way, from b = c′ (as many rows as "
                                 "d has bits).")),
            draw.Plain());
  PowerTable(draw, "d", Bits(phi - 1));
  painter.restore();
}

QByteArray SheetsPdf(const std::vector<Sheet>& sheets, const WorksheetSetting& setting,
                     Steps& steps) {
  PdfPages pdf(setting, Text(i18n::translate("print/worksheet", "RSA worksheets")),
               QPageLayout::Portrait);
  QPainter painter(&pdf.Writer());
  const QSizeF page = PaintSize(pdf.Writer());
  Shapes shapes(&pdf.Writer());
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    if (i > 0) pdf.Writer().newPage();
    DrawSheet(painter, shapes, page, sheets[i], setting, i, sheets.size());
    DrawHandWork(painter, pdf.Writer(), sheets[i], setting, i, sheets.size());
    steps.Step();
  }
  painter.end();
  return pdf.Bytes();
}

// --- the answer key -------------------------------------------------------------

constexpr std::size_t kKeyColumns = 11;
constexpr double kLargestKeyPoints = 9, kSmallestKeyPoints = 5;

// A row of the key: the name (cut to kLongestName characters, so that the
// key's columns stay readable), then the ten numbers.
using KeyRow = std::array<QString, kKeyColumns>;
constexpr qsizetype kLongestName = 40;

KeyRow KeyHeadings() {
  KeyRow row;
  std::size_t i = 0;
  row[i++] = Text(i18n::translate("print/worksheet", "Name"));
  for (const char* heading : {"p", "q", "n", "φ", "e", "d", "m", "c", "c′", "m′"})
    row[i++] = QString::fromUtf8(heading);
  return row;
}

KeyRow KeyRowOf(const Sheet& sheet) {
  KeyRow row;
  row[0] = QString::fromStdString(sheet.name);
  if (row[0].size() > kLongestName) row[0] = row[0].left(kLongestName - 1) + QChar(0x2026);
  const ExerciseNumbers& x = sheet.numbers;
  const ExerciseSolution s = SolveExercise(x);
  std::size_t i = 1;
  for (const std::uint64_t value : {x.p, x.q, s.n, s.phi, x.e, s.d, x.m, s.c, x.c2, s.m2})
    row[i++] = Number(value);
  return row;
}

// How the key's table is set on a page: its type, each column's width, the
// height of a row and how many rows a page holds.
struct KeyTable {
  QFont plain, bold;
  std::array<double, kKeyColumns> widths{};
  double padding = 0;
  double rowHeight = 0;
};

// The widths the columns need in this type: their widest cell and padding.
std::array<double, kKeyColumns> Needs(const std::vector<KeyRow>& rows, const KeyRow& headings,
                                      const QFont& plain, const QFont& bold, QPaintDevice* device,
                                      double padding) {
  const QFontMetricsF plainMetrics(plain, device), boldMetrics(bold, device);
  std::array<double, kKeyColumns> needs{};
  for (std::size_t column = 0; column < kKeyColumns; ++column)
    needs[column] = boldMetrics.horizontalAdvance(headings[column]);
  for (const KeyRow& row : rows) {
    for (std::size_t column = 0; column < kKeyColumns; ++column)
      needs[column] = std::max(needs[column], plainMetrics.horizontalAdvance(row[column]));
  }
  for (double& need : needs) need += 2 * padding;
  return needs;
}

// FitKey(rows, device, width): the largest type, of kLargestKeyPoints or less
// (kSmallestKeyPoints at the least) in half points, in which every cell fits
// its column on one line across the width; each column as wide as its widest
// cell needs, the rest spread alike. Measures the cells twice or so: the
// widths scale with the type.
KeyTable FitKey(const std::vector<KeyRow>& rows, QPaintDevice* device, double width) {
  const KeyRow headings = KeyHeadings();
  KeyTable table;
  double points = kLargestKeyPoints;
  for (;;) {
    table.plain = QFont(kFont);
    table.plain.setPointSizeF(points);
    table.bold = table.plain;
    table.bold.setBold(true);
    const QFontMetricsF metrics(table.plain, device);
    table.padding = metrics.height() / 3;
    table.rowHeight = metrics.height() * 1.5;
    std::array<double, kKeyColumns> needs =
        Needs(rows, headings, table.plain, table.bold, device, table.padding);
    double total = 0;
    for (const double need : needs) total += need;
    if (total <= width || points <= kSmallestKeyPoints) {
      const double spare = std::max(0.0, width - total) / kKeyColumns;
      const double shrink = total > width ? width / total : 1;  // the smallest type, names cut
      for (std::size_t column = 0; column < kKeyColumns; ++column)
        table.widths[column] = needs[column] * shrink + spare;
      return table;
    }
    // The type where the widths would just fit, a half point below the last at the most.
    const double fitting = std::floor(points * width / total * 2) / 2;
    points = std::max(kSmallestKeyPoints, std::min(points - 0.5, fitting));
  }
}

// What unlocks Reveal on the Exercise page for the class, once the answers
// may be shown; nothing without a class code.
QString ReleaseHtml(const WorksheetSetting& setting) {
  const std::string release = session::ReleaseCode(setting.classSeed);
  if (release.empty()) return {};
  return Text(i18n::Format(
      i18n::translate("print/worksheet",
                      "<p style=\"font-size:9pt\">Release code: <b>%1</b> &nbsp; Give it to the "
                      "class when the answers may be shown: typed beside Reveal on the Exercise "
                      "page, it unlocks Reveal.</p>"),
      release));
}

QString KeyIntroHtml(std::size_t count, const WorksheetSetting& setting) {
  const std::string sheets =
      setting.classSeed.empty()
          ? i18n::Format(i18n::translate("print/worksheet",
                                         "<p style=\"font-size:9pt\">%n worksheets, primes of %1 "
                                         "digits. The students' sheets are in a file of their "
                                         "own.</p>",
                                         nullptr, count),
                         setting.digits)
          : i18n::Format(i18n::translate("print/worksheet",
                                         "<p style=\"font-size:9pt\">%n worksheets, primes of %1 "
                                         "digits, class code %2. The students' sheets are in a "
                                         "file of their own.</p>",
                                         nullptr, count),
                         setting.digits, Escaped(setting.classSeed).toStdString());
  return Text(sheets) +
         Text(i18n::translate(
             "print/worksheet",
             "<p style=\"font-size:9pt\">n = p · q, φ = (p − 1)(q − 1), d the inverse of e "
             "modulo φ (the smallest d ≥ 2 with e · d ≡ 1 mod φ; the program also takes a d with "
             "e · d ≡ 1 modulo λ = lcm(p − 1, q − 1)), c = m<sup>e</sup> mod n, m′ = "
             "c′<sup>d</sup> mod n.</p>")) +
         ReleaseHtml(setting);
}

// Draws one row of the key's table at the height y: the name left, the numbers right.
void DrawKeyRow(QPainter& painter, const KeyTable& table, const KeyRow& row, double y) {
  const QFontMetricsF metrics(painter.font(), painter.device());
  double x = 0;
  for (std::size_t column = 0; column < kKeyColumns; ++column) {
    const QRectF cell(x + table.padding, y, table.widths[column] - 2 * table.padding,
                      table.rowHeight);
    const QString text =
        column == 0 ? metrics.elidedText(row[column], Qt::ElideRight, cell.width()) : row[column];
    painter.drawText(cell, Qt::AlignVCenter | (column == 0 ? Qt::AlignLeft : Qt::AlignRight), text);
    x += table.widths[column];
  }
}

// The rules of a page's table: around every cell of `rows` rows below the headings.
void DrawKeyRules(QPainter& painter, const KeyTable& table, double top, std::size_t rows) {
  const double bottom = top + table.rowHeight * static_cast<double>(rows + 1);
  const double width = std::accumulate(table.widths.begin(), table.widths.end(), 0.0);
  for (std::size_t row = 0; row <= rows + 1; ++row) {
    const double y = top + table.rowHeight * static_cast<double>(row);
    painter.drawLine(QPointF(0, y), QPointF(width, y));
  }
  double x = 0;
  painter.drawLine(QPointF(0, top), QPointF(0, bottom));
  for (const double column : table.widths) {
    x += column;
    painter.drawLine(QPointF(x, top), QPointF(x, bottom));
  }
}

QByteArray AnswerKeyPdf(const std::vector<Sheet>& sheets, const WorksheetSetting& setting,
                        Steps& steps) {
  PdfPages pdf(
      setting,
      Text(i18n::translate("print/worksheet", "RSA worksheets: ANSWER KEY, for the teacher only")),
      QPageLayout::Landscape);
  const QString keyTitle = Text(
      i18n::translate("print/worksheet", "ANSWER KEY – for the teacher only: do not hand out"));
  QPdfWriter& writer = pdf.Writer();
  const QSizeF page = PaintSize(writer);
  std::vector<KeyRow> rows;
  rows.reserve(sheets.size());
  for (const Sheet& sheet : sheets) rows.push_back(KeyRowOf(sheet));
  const KeyTable table = FitKey(rows, &writer, page.width());

  // The head of every page: the title and page number, then the intro, laid out once.
  QFont title(kFont);
  title.setPointSizeF(14);
  title.setBold(true);
  QFont small(kFont);
  small.setPointSizeF(9);
  const double titleHeight = QFontMetricsF(title, &writer).height() * 1.4;
  QTextDocument intro;
  Prepare(intro, &writer, QSizeF(page.width(), 1e9), KeyIntroHtml(sheets.size(), setting));
  const double introHeight = intro.documentLayout()->documentSize().height();
  const double top = titleHeight + introHeight + table.rowHeight / 2;
  const auto perPage = static_cast<std::size_t>(
      std::max(1.0, std::floor((page.height() - top) / table.rowHeight) - 1));
  const std::size_t pages = std::max<std::size_t>(1, (rows.size() + perPage - 1) / perPage);

  QPainter painter(&writer);
  const QPen rule(QColor(120, 120, 120), Millimetres(0.15));
  for (std::size_t number = 0; number < pages; ++number) {
    if (number > 0) writer.newPage();
    painter.setFont(title);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 0, page.width(), titleHeight), Qt::AlignLeft | Qt::AlignTop,
                     keyTitle);
    painter.setFont(small);
    painter.drawText(
        QRectF(0, 0, page.width(), titleHeight), Qt::AlignRight | Qt::AlignTop,
        Text(i18n::Format(i18n::translate("print/worksheet", "Page %1 of %2"), number + 1, pages)));
    painter.save();
    painter.translate(0, titleHeight);
    intro.drawContents(&painter);
    painter.restore();

    const std::size_t first = number * perPage;
    const std::size_t count = std::min(perPage, rows.size() - std::min(first, rows.size()));
    for (std::size_t i = 1; i < count; i += 2) {  // every other row shaded, to follow a line
      painter.fillRect(
          QRectF(0, top + table.rowHeight * static_cast<double>(i + 1),
                 std::accumulate(table.widths.begin(), table.widths.end(), 0.0), table.rowHeight),
          QColor(240, 240, 240));
    }
    painter.setFont(table.bold);
    DrawKeyRow(painter, table, KeyHeadings(), top);
    painter.setFont(table.plain);
    for (std::size_t i = 0; i < count; ++i) {
      DrawKeyRow(painter, table, rows[first + i],
                 top + table.rowHeight * static_cast<double>(i + 1));
      steps.Step();
    }
    painter.setPen(rule);
    DrawKeyRules(painter, table, top, count);
  }
  painter.end();
  return pdf.Bytes();
}

std::string ReadAll(FileReader& reader) {
  std::string bytes;
  char piece[1 << 16];
  while (const std::size_t size = reader.Read(piece, sizeof piece)) bytes.append(piece, size);
  return bytes;
}

std::vector<std::string> ReadNamesFile(const std::string& path, Opening opening) {
  const std::string where = Quoted(path, i18n::translate("print/worksheet", "standard input"));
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
    throw EWorksheet(i18n::Format(i18n::translate("print/worksheet", "cannot open %1: %2"), where,
                                  failure.what()));
  }
  try {
    return ReadNames(bytes);
  } catch (const ENamesFile& failure) {
    throw EWorksheet(where + ": " + failure.what());
  }
}

// Where an output is said to be in a message.
std::string Output(const std::string& path) {
  return Quoted(path, i18n::translate("print/worksheet", "standard output"));
}

// The failure to write an output, naming it.
EWorksheet CannotWrite(const std::string& path, const char* reason) {
  return EWorksheet(i18n::Format(i18n::translate("print/worksheet", "cannot write %1: %2"),
                                 Output(path), reason));
}

// Whether an output is written directly (standard output, a device, a FIFO)
// rather than to a new file beside it.
bool WritesDirectly(const std::string& path) {
  if (path == "-") return true;
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

// The place a path names, its symbolic links followed, also to a file not there yet.
std::filesystem::path Place(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::path place = fs::absolute(path, error);
  for (int link = 0; link < 40 && fs::is_symlink(fs::symlink_status(place, error)); ++link) {
    const fs::path target = fs::read_symlink(place, error);
    if (error) break;
    place = target.is_absolute() ? target : place.parent_path() / target;
  }
  const fs::path canonical = fs::weakly_canonical(place, error);
  return (error ? place : canonical).lexically_normal();
}

// Whether two paths are one file: the same device and inode, or for a file
// not there yet, the same place.
bool SameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  if (a == "-" || b == "-") return false;
  struct stat x {
  }, y{};
  if (::stat(a.c_str(), &x) == 0 && ::stat(b.c_str(), &y) == 0)
    return x.st_dev == y.st_dev && x.st_ino == y.st_ino;
  return Place(a) == Place(b);
}

// One output of a run: its path and its bytes.
struct Written {
  const std::string& path;
  std::string_view bytes;
};

// WriteAllOrNone(outputs, opening, steps): as WriteWorksheets says: the new
// files beside regular targets written first, then the direct ones, then the
// new files renamed; an uncommitted new file is removed when a later step fails.
void WriteAllOrNone(const std::vector<Written>& outputs, Opening opening, Steps& steps) {
  std::vector<FileWriter> writers;
  std::vector<bool> direct;
  writers.reserve(outputs.size());
  for (const Written& output : outputs) {
    direct.push_back(WritesDirectly(output.path));
    if (output.path == "-") {
      writers.push_back(FileWriter::StandardOutput());
      continue;
    }
    try {
      writers.emplace_back(output.path, opening);
    } catch (const EFileSystem& failure) {
      throw CannotWrite(output.path, failure.what());
    }
  }
  const auto each = [&](bool directly, const auto& step) {
    for (std::size_t i = 0; i < outputs.size(); ++i) {
      if (direct[i] != directly) continue;
      try {
        step(writers[i], outputs[i].bytes);
      } catch (const EFileSystem& failure) {
        throw CannotWrite(outputs[i].path, failure.what());
      }
    }
  };
  each(false, [](FileWriter& writer, std::string_view bytes) { writer.Write(bytes); });
  steps.Step();  // the last moment to stop: nothing is to be seen yet
  each(true, [](FileWriter& writer, std::string_view bytes) {
    writer.Write(bytes);
    writer.Commit();
  });
  each(false, [](FileWriter& writer, std::string_view) { writer.Commit(); });
}

std::vector<Sheet> MakeSheets(const std::vector<std::string>& names,
                              const WorksheetSetting& setting, Steps& steps) {
  std::vector<Sheet> sheets;
  sheets.reserve(names.size());
  for (const std::string& name : names) {
    sheets.push_back(
        {name, session::Exercise::ForStudent(setting.classSeed, name, setting.digits).Given()});
    steps.Step();
  }
  return sheets;
}

std::string_view Bytes(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace

PageSize DefaultPageSize() {
  return QLocale::system().territory() == QLocale::UnitedStates ? PageSize::Letter : PageSize::A4;
}

std::optional<PageSize> PageSizeNamed(std::string_view text) {
  const QString name = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  if (name.compare("a4", Qt::CaseInsensitive) == 0) return PageSize::A4;
  if (name.compare("letter", Qt::CaseInsensitive) == 0) return PageSize::Letter;
  return std::nullopt;
}

std::vector<Sheet> MakeSheets(const std::vector<std::string>& names,
                              const WorksheetSetting& setting) {
  Steps steps({}, names.size());
  return MakeSheets(names, setting, steps);
}

QByteArray SheetsPdf(const std::vector<Sheet>& sheets, const WorksheetSetting& setting) {
  Steps steps({}, sheets.size());
  return SheetsPdf(sheets, setting, steps);
}

QByteArray AnswerKeyPdf(const std::vector<Sheet>& sheets, const WorksheetSetting& setting) {
  Steps steps({}, sheets.size());
  return AnswerKeyPdf(sheets, setting, steps);
}

std::string AnswerKeyCsv(const std::vector<Sheet>& sheets) {
  std::string csv = session::AnswerKeyHeader() + "\n";
  for (const Sheet& sheet : sheets) csv += session::AnswerKeyLine(sheet.name, sheet.numbers) + "\n";
  return csv;
}

std::string AnswerKeyPathFor(const std::string& sheets) {
  if (sheets.empty() || sheets == "-") return {};
  std::string stem = sheets;
  const auto endsWith = [&stem](std::string_view end) {
    return stem.size() >= end.size() &&
           QString::fromStdString(stem.substr(stem.size() - end.size()))
                   .compare(QString::fromUtf8(end.data(), static_cast<qsizetype>(end.size())),
                            Qt::CaseInsensitive) == 0;
  };
  if (endsWith(".pdf")) stem.resize(stem.size() - 4);
  if (endsWith("-worksheets")) stem.resize(stem.size() - std::string_view("-worksheets").size());
  return stem + "-ANSWERS-teacher-only.pdf";
}

void CheckWorksheetFiles(const WorksheetFiles& files, const WorksheetRoles& roles) {
  const std::pair<const std::string*, const char*> outputs[] = {
      {&files.sheets, roles.sheets}, {&files.key, roles.key}, {&files.answers, roles.answers}};
  for (const auto& [path, role] : outputs) {
    if (!path->empty() && *path != "-" && files.names != "-" && SameFile(*path, files.names))
      throw EWorksheetFiles(i18n::Format(
          i18n::translate("print/worksheet", "'%1' is the names file: choose another output"),
          *path));
  }
  for (std::size_t i = 0; i < std::size(outputs); ++i) {
    for (std::size_t j = i + 1; j < std::size(outputs); ++j) {
      if (!outputs[i].first->empty() && !outputs[j].first->empty() &&
          SameFile(*outputs[i].first, *outputs[j].first)) {
        throw EWorksheetFiles(
            i18n::Format(i18n::translate("print/worksheet", "%1 and %2 name the same file"),
                         i18n::translate("print/worksheet", outputs[i].second),
                         i18n::translate("print/worksheet", outputs[j].second)));
      }
    }
  }
}

std::size_t WriteWorksheets(const WorksheetFiles& files, const WorksheetSetting& setting,
                            Opening opening, const WorksheetProgress& progress) {
  CheckWorksheetFiles(files);
  const std::vector<std::string> names = ReadNamesFile(files.names, opening);
  // A step for each draw, each student's page and each row of the key, and the last before writing.
  Steps steps(progress, 3 * names.size() + 1);
  const std::vector<Sheet> sheets = MakeSheets(names, setting, steps);
  const QByteArray sheetsPdf = SheetsPdf(sheets, setting, steps);
  const QByteArray keyPdf = AnswerKeyPdf(sheets, setting, steps);
  const std::string csv = files.answers.empty() ? std::string() : AnswerKeyCsv(sheets);
  std::vector<Written> outputs{{files.sheets, Bytes(sheetsPdf)}};
  if (!files.key.empty()) outputs.push_back({files.key, Bytes(keyPdf)});
  if (!files.answers.empty()) outputs.push_back({files.answers, csv});
  WriteAllOrNone(outputs, opening, steps);
  return sheets.size();
}
