// SPDX-License-Identifier: MIT
// The window's teaching layer: the explanation pane beside the window, which
// follows the user's commands, Break, and the warning marks beside the
// controls. It reads the controls and never changes what a command does.
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QShortcut>

#include "text/ansi.h"
#include "controls/failure.h"
#include "text/numberstext.h"
#include "text/numbertext.h"
#include "controls/warningmark.h"
#include "explain/attack.h"
#include "explain/keys.h"
#include "explain/numbers.h"
#include "explain/text.h"
#include "rsa/explainview.h"
#include "rsa/rsa.h"

namespace {

using explain::Target;

constexpr int kPaneWidth = 440;    // at 100%
constexpr int kTypingPause = 150;  // milliseconds

// The value of a text by a field's rule; none when the text is not a number.
template <typename Read>
auto Value(Read read, const std::string& text) -> std::optional<decltype(read(text))> {
  try {
    return read(text);
  } catch (const EConvertError&) {
    return std::nullopt;
  }
}

explain::NumberFields Values(std::initializer_list<const TEdit*> fields) {
  explain::NumberFields values;
  std::size_t i = 0;
  for (const TEdit* field : fields) values[i++] = Value(FieldInteger, field->Text());
  return values;
}

// How the window shows a byte, in UTF-8.
std::string Glyph(unsigned char byte) { return QString(QChar(ShownChar(byte))).toStdString(); }

// An explanation that could not be made, because the command could not read
// what it needed; the failure box has said why.
explain::Document Stopped(const std::string& what, const std::string& message) {
  return {explain::Paragraph(what + " stopped: " + message + ".")};
}

}  // namespace

void TForm1::SetUpTeaching() {
  connect(ExplainButton, &QPushButton::toggled, this, &TForm1::ShowExplanation);
  auto* help = new QShortcut(QKeySequence::HelpContents, this);
  help->setContext(Qt::WindowShortcut);
  connect(help, &QShortcut::activated, ExplainButton, &QPushButton::toggle);
  connect(e->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &TForm1::ExplainKeyRow);

  for (TWarningMark*& mark : marks_) mark = new TWarningMark(this);
  // The warnings follow every change of the values they look at, once per moment.
  warningsDue_.setSingleShot(true);
  connect(&warningsDue_, &QTimer::timeout, this, &TForm1::UpdateWarnings);
  const auto due = [this] { warningsDue_.start(0); };
  for (TEdit* field : {p, q, n, H1, H2, H3, H4}) connect(field, &QLineEdit::textChanged, this, due);
  // Typing in a long plain text reads it again: once the typing pauses.
  connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { warningsDue_.start(kTypingPause); });
  connect(e->selectionModel(), &QItemSelectionModel::selectionChanged, this, due);
  connect(e->model(), &QAbstractItemModel::modelReset, this, due);
  UpdateWarnings();
  SetExplanation([] {
    return explain::Document{
        explain::Heading("Explanation"),
        explain::Paragraph("Type two primes p and q and press Generate: this pane then shows how "
                           "n, φ and every key pair come about. Select a key, encrypt and "
                           "decrypt, and it shows each computation step by step. Break plays "
                           "the eavesdropper.")};
  });
}

// --- the pane ---------------------------------------------------------------

int TForm1::PaneWidth() const {
  return Explain->isHidden() ? 0 : static_cast<int>(kPaneWidth * zoom_ + 0.5);
}

void TForm1::ShowExplanation(bool open) {
  if (open == !Explain->isHidden()) return;
  // The window grows to hold the pane beside its content, and gives the room back.
  const QSize before = layout_.Preferred(zoom_, needs_);
  Explain->setVisible(open);
  needs_ = Needs();
  const QSize change = layout_.Preferred(zoom_, needs_) - before;
  const QSize target = Fit(size() + QSize(change.width(), 0));
  UpdateMinimum();  // first, so that the window may shrink
  resize(target);
  Relayout();
  if (open) RefreshExplanation();
}

void TForm1::SetExplanation(std::function<explain::Document()> explanation) {
  explanation_ = std::move(explanation);
  RefreshExplanation();
}

void TForm1::RefreshExplanation() {
  if (Explain->isHidden()) return;  // computed when shown
  std::vector<std::string> warnings;
  for (const explain::ControlWarning& warning : warnings_) warnings.push_back(warning.text);
  const int position = Explain->verticalScrollBar()->value();
  Explain->setHtml(ExplanationHtml(warnings, explanation_ ? explanation_() : explain::Document{}));
  Explain->verticalScrollBar()->setValue(
      std::min(position, Explain->verticalScrollBar()->maximum()));
}

// --- what each command is explained by ----------------------------------------

void TForm1::Explained(void (TForm1::*handler)()) {
  if (handler == &TForm1::Button1Click) {
    if (!generated_) {
      SetExplanation([] {
        return explain::Document{explain::Paragraph(
            "Generate needs p and q as whole numbers: see the message, mend the field and press "
            "Generate again.")};
      });
      return;
    }
    SetExplanation([keys = *generated_] { return explain::Keys(keys.p, keys.q); });
    return;
  }
  const bool numbers = handler == &TForm1::Button4Click || handler == &TForm1::Button5Click;
  const bool text = handler == &TForm1::Button2Click || handler == &TForm1::Button3Click;
  if (!numbers && !text) return;
  const bool encrypting = handler == &TForm1::Button4Click || handler == &TForm1::Button2Click;
  // What the command read, explained; when it could not read it, why it stopped.
  try {
    const std::int64_t exponent = SelectedExponent(encrypting ? e : d);
    const std::int64_t modulus = Modulus();
    if (numbers) {
      const explain::NumberFields values =
          encrypting ? Values({H1, H2, H3, H4}) : Values({ch1, ch2, ch3, ch4});
      SetExplanation([=] { return explain::Numbers(values, exponent, modulus, encrypting); });
    } else if (!NumbersForm()) {
      const std::string source = encrypting ? Memo1->Text() : Memo2->Text();
      SetExplanation([=] { return explain::Text(source, exponent, modulus, encrypting, Glyph); });
    } else if (encrypting) {
      const std::string plain = Memo1->Text();
      SetExplanation([=] {
        return explain::Text(plain, exponent, modulus, true, Glyph, explain::CipherForm::Numbers);
      });
    } else {
      const std::vector<std::int64_t> values = ReadNumbers(Memo2->Text());
      SetExplanation([=] { return explain::NumbersDecryption(values, exponent, modulus, Glyph); });
    }
  } catch (const std::exception& failure) {
    SetExplanation([what = std::string(encrypting ? "Encrypting" : "Decrypting") +
                           (numbers ? " the numbers" : " the text"),
                    message = std::string(failure.what())] { return Stopped(what, message); });
  }
}

void TForm1::ExplainKeyRow() {
  const int row = e->SelectedRow();
  if (row < 0 || !generated_) return;
  try {
    const std::int64_t publicKey = FieldInteger(e->Item(row));
    const std::int64_t privateKey = FieldInteger(d->Item(row));
    SetExplanation([keys = *generated_, publicKey, privateKey] {
      return explain::KeyRow(keys.p, keys.q, publicKey, privateKey);
    });
  } catch (const std::exception&) {
    // A row that does not read as a number has nothing to explain.
  }
}

void TForm1::AttackClick() {
  // Eve takes only what is public: n from its field and the selected public exponent.
  const std::int64_t modulus = Modulus();
  std::optional<std::int64_t> publicKey, listed;
  if (e->SelectedRow() >= 0) {
    publicKey = SelectedExponent(e);
    listed = SelectedExponent(d);
  }
  const explain::NumberFields intercepted = Values({ch1, ch2, ch3, ch4});
  ExplainButton->setChecked(true);
  SetExplanation([=] { return explain::Attack(modulus, publicKey, listed, intercepted); });
}

// --- warnings ---------------------------------------------------------------

explain::WindowState TForm1::State() const {
  explain::WindowState state;
  state.p = Value(FieldInteger32, p->Text());
  state.q = Value(FieldInteger32, q->Text());
  state.n = Value(FieldInteger, n->Text());
  state.generated = generated_;
  state.keySelected = e->SelectedRow() >= 0;
  // Only a modulus below 256 leaves plain bytes that do not come back.
  if (state.n && *state.n > -256 && *state.n < 256) state.plainText = Memo1->Text();
  state.plainNumbers = Values({H1, H2, H3, H4});
  state.glyph = Glyph;
  return state;
}

void TForm1::UpdateWarnings() {
  std::vector<explain::ControlWarning> warnings = explain::Warnings(State());
  if (warnings == warnings_) return;
  warnings_ = std::move(warnings);
  const auto said = [this](Target target) {
    QString text;
    for (const explain::ControlWarning& warning : warnings_) {
      if (warning.target != target) continue;
      text += (text.isEmpty() ? "" : "\n") + QString::fromStdString(warning.text);
    }
    return text;
  };
  // The mark beside each control, and the same words for a screen reader.
  const auto describe = [&](Target target, std::initializer_list<QWidget*> controls) {
    const QString text = said(target);
    marks_[static_cast<std::size_t>(target)]->SetWarning(text);
    for (QWidget* control : controls) control->setAccessibleDescription(text);
    return text;
  };
  describe(Target::P, {p});
  describe(Target::Q, {q});
  describe(Target::N, {n});
  describe(Target::PlainText, {Memo1});
  describe(Target::PlainNumbers, {H1, H2, H3, H4});
  const QString keyButtons = describe(Target::KeyButtons, {Button2, Button3, Button4, Button5});
  marks_.back()->SetWarning(keyButtons);  // the second mark, by the text buttons
  const QString keyList = said(Target::KeyList);
  marks_[static_cast<std::size_t>(Target::KeyList)]->SetWarning(keyList);
  for (TListBox* list : {e, d}) list->SetWarning(keyList);
  PlaceMarks();
  RefreshExplanation();
}

void TForm1::PlaceMarks() {
  if (!marks_.back()) return;  // still being built
  const auto mark = [this](Target target) { return marks_[static_cast<std::size_t>(target)]; };
  mark(Target::P)->PlaceBeside(Label1);
  mark(Target::Q)->PlaceBeside(Label2);
  mark(Target::N)->PlaceBeside(Label3);
  mark(Target::KeyList)->PlaceBeside(Label4);
  mark(Target::PlainText)->PlaceBeside(Label6);
  mark(Target::PlainNumbers)->PlaceBeside(Label8);
  mark(Target::KeyButtons)->PlaceBetween(Button4, Button5);
  marks_.back()->PlaceBetween(Button2, Button3);
}
