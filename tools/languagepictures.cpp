// SPDX-License-Identifier: MIT
// Pictures of every page in a language, to look at how its longer or shorter
// words fit: each page after a step of the lesson, without the pane and with
// it (the pane explaining that step), grabbed to PNG files in a folder:
//   1-keys.png, 1-keys-pane.png, 2-exchange.png, … 6-realkeys-pane.png
//     rsa-languagepictures de FOLDER
// tools/languagepictures.sh makes them on the classroom's screens and zooms.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "controls/memo.h"
#include "controls/translator.h"
#include "rsa/attackspage.h"
#include "rsa/realkeyspage.h"
#include "rsa/rsa.h"

namespace {

template <typename T = QWidget>
T* Control(QWidget& form, const char* name) {
  T* control = form.findChild<T*>(name);
  if (control == nullptr) qFatal("no control %s", name);
  return control;
}

void Click(QWidget& form, const char* button) {
  QTest::mouseClick(Control<QPushButton>(form, button), Qt::LeftButton);
}

void Type(QWidget& form, const char* field, const QString& text) {
  Control<QLineEdit>(form, field)->setText(text);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) return 2;
  QApplication application(argc, argv);
  qputenv("RSA_DEMO_BEACON_ADDRESS", "127.0.0.1");  // a class is announced on loopback only
  QStandardPaths::setTestModeEnabled(true);         // the user's settings stay untouched
  const auto language = i18n::LanguageFromCode(argv[1]);
  if (!language) return 2;
  UseLanguage(*language);
  const QDir folder(QString::fromLocal8Bit(argv[2]));
  if (!folder.mkpath(".")) return 1;

  TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  form.SetZoom(1);
  form.BuildEveryPage();
  auto* pages = Control<QTabWidget>(form, "Pages");
  auto* attacks = Control<TAttacksPage>(form, "AttacksPage");
  auto* real = Control<TRealKeysPage>(form, "RealKeysPage");
  // Each page's step of the lesson, done again with the pane open.
  const struct {
    const char* name;
    std::function<bool()> step;  // false: the step did not finish
  } steps[] = {
      {"keys",
       [&] {
         Click(form, "Button1");
         auto* keys = Control<QAbstractItemView>(form, "e");
         QTest::mouseClick(keys->viewport(), Qt::LeftButton, {},
                           keys->visualRect(keys->model()->index(1, 0)).center());
         Click(form, "Button2");
         Click(form, "Button4");
         return true;
       }},
      {"exchange",
       [&] {
         Type(form, "MyName", "Anna");
         Type(form, "TheirName", "Ben");
         Type(form, "TheirModulus", "3233");
         Type(form, "TheirExponent", "17");
         Control<TMemo>(form, "Message")->SetText("Treffen um zwei");
         Click(form, "EncryptForThem");
         Click(form, "Sign");
         return true;
       }},
      {"exercise",
       [&] {
         Type(form, "ClassSeed", "7b");
         Type(form, "StudentName", "Anna");
         Type(form, "AnswerN", "1");
         Type(form, "AnswerPhi", "2");
         Click(form, "CheckAnswers");
         return true;
       }},
      {"attacks",
       [&] {
         Click(form, "RunAttack");
         return QTest::qWaitFor([&] { return !attacks->Running(); }, 20000);
       }},
      {"class",
       [&] {
         if (!Control(form, "CloseClass")->isEnabled()) {
           Type(form, "ClassName", "7b");
           Click(form, "OpenClass");
         }
         return true;
       }},
      {"realkeys",
       [&] {
         Control<QComboBox>(form, "RealBits")->setCurrentIndex(1);  // 1024 bits
         Click(form, "RealGenerate");
         if (!QTest::qWaitFor([&] { return !real->Running(); }, 60000)) return false;
         Click(form, "RealEncrypt");
         return true;
       }},
  };
  for (const bool pane : {false, true}) {
    if (pane) QTest::keyClick(&form, Qt::Key_F1);
    for (int page = 0; page < static_cast<int>(std::size(steps)); ++page) {
      pages->setCurrentIndex(page);
      if (!steps[page].step()) return 1;
      QTest::qWait(300);
      const QString name =
          QString("%1-%2%3.png").arg(page + 1).arg(steps[page].name, pane ? "-pane" : "");
      if (!form.grab().save(folder.filePath(name))) return 1;
    }
  }
  return 0;
}
