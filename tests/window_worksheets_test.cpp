// SPDX-License-Identifier: MIT
// The Worksheets dialog as a teacher uses it: outputs that are the names
// file or one another refused (by the file, not its spelling) with nothing
// written; every output or none; the page size; and a large class made off
// the window's thread, with progress and Cancel, leaving no file.
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <map>

#include "controls/translator.h"
#include "rsa/worksheetexport.h"
#include "tests/driver.h"

namespace {

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace

class WorksheetsTest : public QObject, private WindowDriver {
  Q_OBJECT

 private:
  QString Path(const char* name) const { return folder_->filePath(name); }

  // Make(fields, pageSize): fills the dialog when it opens and presses Make; the
  // dialog that comes back after a failure is cancelled.
  void Make(const std::map<const char*, QString>& fields, int pageSize = 0) {
    QDialog* shown = nullptr;
    QTimer::singleShot(0, [&shown, fields, pageSize] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      shown = dialog;
      for (const auto& [name, text] : fields) dialog->findChild<QLineEdit*>(name)->setText(text);
      dialog->findChild<QComboBox*>("WorksheetPageSize")->setCurrentIndex(pageSize);
      QTest::mouseClick(dialog->findChild<QPushButton*>("WorksheetsMake"), Qt::LeftButton);
    });
    QTimer back;
    QObject::connect(&back, &QTimer::timeout, [&] {
      if (shown && !failures_.isEmpty() && shown->isVisible()) shown->reject();
    });
    back.start(10);
    Click("Worksheets");
  }

  QString Status() { return Find<QLabel>("WorksheetsStatus")->text(); }

  // The files of the folder other than those named.
  QStringList Left(const QStringList& before) {
    QStringList files = QDir(folder_->path()).entryList(QDir::Files | QDir::System);
    for (const QString& file : before) files.removeAll(file);
    return files;
  }

 private slots:
  void init() {
    folder_.emplace();
    Open();
    QTest::keyClick(form_.get(), Qt::Key_3, Qt::AltModifier);
    WriteFile(Path("class.txt"), "name,class\n\"Nguyen, Thi Lan\",7b\nAlice,7b\n");
    QVERIFY(QFile::link("class.txt", Path("link.txt")));
    QCOMPARE(::link(Path("class.txt").toLocal8Bit().constData(),
                    Path("hard.txt").toLocal8Bit().constData()),
             0);
  }
  void cleanup() {
    Close();
    folder_.reset();
    UseLanguage(i18n::Language::English);
  }

  // Outputs that are the names file or each other: the reason in the
  // failure box, the names file as it was, nothing written.
  void sameFilesRefused() {
    const QString names = Path("class.txt"), dotted = folder_->path() + "/./class.txt";
    const struct {
      std::map<const char*, QString> fields;
      QString message;
    } cases[] = {
        {{{"WorksheetOutput", dotted}}, "is the names file: choose another output"},
        {{{"WorksheetOutput", Path("a.pdf")}, {"WorksheetKey", Path("link.txt")}},
         "is the names file: choose another output"},
        {{{"WorksheetOutput", Path("a.pdf")}, {"WorksheetAnswers", Path("hard.txt")}},
         "is the names file: choose another output"},
        {{{"WorksheetOutput", Path("a.pdf")}, {"WorksheetKey", folder_->path() + "/./a.pdf"}},
         "The worksheets (PDF) and the answer key (PDF) name the same file"},
        {{{"WorksheetOutput", Path("a.pdf")}, {"WorksheetAnswers", Path("a.pdf")}},
         "The worksheets (PDF) and the answer key (CSV) name the same file"},
        {{{"WorksheetOutput", Path("a.pdf")},
          {"WorksheetKey", Path("k.pdf")},
          {"WorksheetAnswers", Path("k.pdf")}},
         "The answer key (PDF) and the answer key (CSV) name the same file"},
    };
    for (const auto& c : cases) {
      failures_.clear();
      std::map<const char*, QString> fields = c.fields;
      fields["WorksheetNames"] = names;
      Make(fields);
      QCOMPARE(failures_.size(), 1);
      QVERIFY2(failures_[0].contains(c.message), qPrintable(failures_[0]));
      QCOMPARE(FileBytes(names), QByteArray("name,class\n\"Nguyen, Thi Lan\",7b\nAlice,7b\n"));
      QCOMPARE(Left({"class.txt", "link.txt", "hard.txt"}), QStringList());
      QCOMPARE(Status(), QString());
    }
  }

  // One output that cannot be written: none is; then all are, on Letter pages.
  void everyOutputOrNone() {
    Make({{"WorksheetNames", Path("class.txt")},
          {"WorksheetOutput", Path("part.pdf")},
          {"WorksheetAnswers", "/dev/full"}});
    QCOMPARE(failures_.size(), 1);
    QVERIFY2(failures_[0].contains("annot write '/dev/full': No space left on device"),
             qPrintable(failures_[0]));
    QCOMPARE(Left({"class.txt", "link.txt", "hard.txt"}), QStringList());

    failures_.clear();
    Make({{"WorksheetNames", Path("class.txt")},
          {"WorksheetOutput", Path("7b-worksheets.pdf")},
          {"WorksheetAnswers", Path("7b.csv")}},
         1);
    QCOMPARE(failures_, QStringList());
    QVERIFY2(Status().startsWith("2 worksheets in "), qPrintable(Status()));
    QVERIFY(Status().contains("7b-ANSWERS-teacher-only.pdf"));
    QVERIFY(FileBytes(Path("7b-worksheets.pdf")).contains("/MediaBox [0 0 612.000000 792.000000]"));
    QVERIFY(FileBytes(Path("7b-ANSWERS-teacher-only.pdf"))
                .contains("/MediaBox [0 0 792.000000 612.000000]"));
    const QList<QByteArray> lines = FileBytes(Path("7b.csv")).split('\n');
    QVERIFY2(lines[1].startsWith("\"Nguyen, Thi Lan\",") && lines[2].startsWith("Alice,"),
             FileBytes(Path("7b.csv")).constData());
  }

  // A class of 3,000: the window's events are served while the sheets are
  // made, a progress dialog shows how far, and Cancel midway writes nothing.
  void cancelMidway() {
    QByteArray names;
    for (int i = 1; i <= 3000; ++i) names += "Student " + QByteArray::number(i) + "\n";
    WriteFile(Path("large.txt"), names);
    int ticks = 0, seen = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
      ++ticks;
      auto* progress = form_->findChild<QProgressDialog*>("WorksheetsProgress");
      if (!progress || !progress->isVisible()) return;
      seen = std::max(seen, progress->value());
      if (progress->value() > 0 && !progress->wasCanceled()) {
        QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
      }
    });
    tick.start(20);
    Make({{"WorksheetNames", Path("large.txt")}, {"WorksheetAnswers", Path("large.csv")}});
    tick.stop();
    QCOMPARE(failures_, QStringList());
    QVERIFY2(seen > 0 && seen < 1000, qPrintable(QString::number(seen)));
    QVERIFY2(ticks >= 3, qPrintable(QString::number(ticks)));  // the event loop ran meanwhile
    QCOMPARE(Status(), QString("Worksheets cancelled: no file written."));
    QCOMPARE(Left({"class.txt", "link.txt", "hard.txt", "large.txt"}), QStringList());
  }

  // The progress dialog in German: its title, text and button, and the text
  // once Cancel is pressed.
  void progressInGerman() {
    UseLanguage(i18n::Language::German);
    QByteArray names;
    for (int i = 1; i <= 3000; ++i) names += "Schüler " + QByteArray::number(i) + "\n";
    WriteFile(Path("large.txt"), names);
    QStringList seen;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
      auto* progress = form_->findChild<QProgressDialog*>("WorksheetsProgress");
      if (!progress || !progress->isVisible() || progress->wasCanceled()) return;
      auto* cancel = progress->findChild<QPushButton*>();
      seen << progress->windowTitle() << progress->labelText() << cancel->text();
      QTest::mouseClick(cancel, Qt::LeftButton);
      seen << progress->labelText();
    });
    tick.start(20);
    const WorksheetFiles files{
        Path("large.txt").toStdString(), Path("large.pdf").toStdString(), {}, {}};
    QVERIFY_THROWS_EXCEPTION(EWorksheetCancelled, ExportWorksheets(form_.get(), files, {}));
    tick.stop();
    QCOMPARE(seen,
             (QStringList{"Arbeitsblätter", "Die Arbeitsblätter werden erstellt …", "Abbrechen",
                          "Wird angehalten: Es wird keine Datei geschrieben …"}));
  }

 private:
  std::optional<QTemporaryDir> folder_;
};

QTEST_MAIN(WorksheetsTest)
#include "window_worksheets_test.moc"
