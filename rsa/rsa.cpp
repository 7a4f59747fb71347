// SPDX-License-Identifier: MIT
#include "rsa/rsa.h"

#include <QSignalBlocker>
#include <string>
#include <string_view>

#include "arith/arith.h"
#include "text/cipher.h"
#include "arith/keypairs.h"
#include "controls/failure.h"
#include "text/memotext.h"
#include "text/numberstext.h"
#include "text/numbertext.h"
#include "explain/modpowsteps.h"
#include "rsa/keycolumn.h"
#include "rsa/keyrowcache.h"

namespace {

// What the bytes form's refusal of a large modulus adds: the way to use it.
constexpr const char* kNumbersFormHint =
    ". Check Numbers beside Chiper Text to encrypt and decrypt with this modulus";

// CipherBytes(numbers): the bytes form of a numbers text, one byte per
// number; fails with ENumbersText at its first token that is not a decimal
// number or its first number outside 0 .. 255, saying that it keeps its form.
// A blank text gives "".
std::string CipherBytes(std::string_view numbers) {
  try {
    return ValuesAsBytes(ReadNumbers(numbers));
  } catch (const ENumbersText& failure) {
    throw ENumbersText(std::string(failure.what()) + ": the cipher text stays in the numbers form");
  }
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  setupUi(this);
  SetUpLayout();
  BindHandlers();
  BindKeyboard();
  SetUpTeaching();
}

void TForm1::BindKeyboard() {
  // Enter in p or q generates, as a click on Generate would.
  for (TEdit* field : {p, q})
    connect(field, &QLineEdit::returnPressed, Button1, &QPushButton::click);
}

void TForm1::BindHandlers() {
  // Each command is guarded, then explained, whether it ran to its end or not.
  const auto bind = [this](auto* control, auto signal, void (TForm1::*handler)()) {
    connect(control, signal, this, [this, handler] {
      RunGuarded(this, [this, handler] { (this->*handler)(); });
      Explained(handler);
    });
  };
  bind(Button1, &QPushButton::clicked, &TForm1::Button1Click);
  bind(Button2, &QPushButton::clicked, &TForm1::Button2Click);
  bind(Button3, &QPushButton::clicked, &TForm1::Button3Click);
  bind(e, &TListBox::Click, &TForm1::eClick);
  PairLists(e, d);  // one table of key rows: they scroll and are picked together
  bind(Button4, &QPushButton::clicked, &TForm1::Button4Click);
  bind(Button5, &QPushButton::clicked, &TForm1::Button5Click);
  bind(Attack, &QPushButton::clicked, &TForm1::AttackClick);
  bind(CipherNumbers, &QCheckBox::toggled, &TForm1::CipherNumbersClick);
}

void TForm1::Button1Click() {
  e->Clear();
  d->Clear();
  generated_.reset();
  const std::int32_t pValue = FieldInteger32(p->Text());
  const std::int32_t qValue = FieldInteger32(q->Text());
  auto rows = std::make_shared<KeyRowCache>(KeyPairs(pValue, qValue));
  generated_ = explain::Generated{pValue, qValue, rows->Pairs().Modulus()};
  n->SetText(DecimalText(rows->Pairs().Modulus()));
  // The rows are computed when shown or read, so any count lists at once.
  const std::int64_t count = rows->Pairs().Count();
  const bool publicFits =
      e->AddRows(std::make_shared<KeyColumn>(rows, KeyColumn::Side::Public), count);
  const bool privateFits =
      d->AddRows(std::make_shared<KeyColumn>(rows, KeyColumn::Side::Private), count);
  if (!publicFits || !privateFits) throw EStringListError(kInsertLineMessage);
}

void TForm1::eClick() { d->SelectRow(e->SelectedRow()); }

std::int64_t TForm1::SelectedExponent(const TListBox* list) const {
  // The selected key row is always the row selected in the public list, also
  // when the private exponent is read (the two lists select their rows together).
  return FieldInteger(list->Item(e->SelectedRow()));
}

std::int64_t TForm1::Modulus() const { return FieldInteger(n->Text()); }

bool TForm1::NumbersForm() const { return CipherNumbers->isChecked(); }

std::int64_t TForm1::TextModulus() const {
  const std::int64_t modulus = Modulus();
  if (NumbersForm()) return modulus;  // a number holds any value
  try {
    RequireByteModulus(modulus);
  } catch (const ETextModulus& failure) {
    throw ETextModulus(failure.what() + std::string(kNumbersFormHint));
  }
  return modulus;
}

void TForm1::Button2Click() {
  const std::int64_t exponent = SelectedExponent(e);
  const std::int64_t modulus = TextModulus();
  const std::string& plain = Memo1->Text();
  Memo2->SetText(NumbersForm() ? EncryptToNumbersText(plain, exponent, modulus, kMemoCapacity)
                               : EncryptBytes(plain, exponent, modulus));
}

void TForm1::Button3Click() {
  const std::int64_t exponent = SelectedExponent(d);
  const std::int64_t modulus = TextModulus();
  const std::string& cipher = Memo2->Text();
  Memo1->SetText(DecryptedLines(NumbersForm() ? DecryptNumbersText(cipher, exponent, modulus)
                                              : DecryptBytes(cipher, exponent, modulus)));
}

void TForm1::CipherNumbersClick() {
  const bool numbers = NumbersForm();
  try {
    const std::string& cipher = Memo2->Text();
    Memo2->SetText(numbers ? BytesAsNumbersText(cipher) : CipherBytes(cipher));
  } catch (...) {
    // Refused: the check box goes back to the form the cipher text still has.
    const QSignalBlocker quiet(CipherNumbers);
    CipherNumbers->setChecked(!numbers);
    throw;
  }
}

void TForm1::Button4Click() {
  TransformNumbers(SelectedExponent(e), {H1, H2, H3, H4}, {ch1, ch2, ch3, ch4});
}

void TForm1::Button5Click() {
  TransformNumbers(SelectedExponent(d), {ch1, ch2, ch3, ch4}, {H1, H2, H3, H4});
}

void TForm1::TransformNumbers(std::int64_t exponent, TEdit* const (&sources)[4],
                              TEdit* const (&targets)[4]) {
  const std::int64_t modulus = Modulus();
  for (int i = 0; i < 4; ++i) {
    const std::int64_t value = FieldInteger(sources[i]->Text());
    targets[i]->SetText(DecimalText(ModPow(value, exponent, modulus)));
    targets[i]->SetExplanation(ModPowSteps(value, exponent, modulus));
  }
}
