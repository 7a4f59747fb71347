// SPDX-License-Identifier: MIT
// Where the controls stand, how the window grows, shrinks, zooms and stays within the
// screen, and the order of the keyboard focus.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <limits>
#include <memory>
#include <tuple>
#include <utility>

#include "controls/edit.h"
#include "controls/failure.h"
#include "controls/listaccessible.h"
#include "controls/listbox.h"
#include "controls/memo.h"
#include "controls/translator.h"
#include "controls/warningmark.h"
#include "rsa/exchangepage.h"
#include "rsa/rsa.h"
#include "rsa/windowfit.h"
#include "tests/driver.h"
#include "text/failuretext.h"
#include "text/memotext.h"

class LayoutTest : public QObject, private WindowDriver {
  Q_OBJECT

 private:
  // The controls that the user works with, apart from labels.
  QList<QWidget*> Controls() {
    QList<QWidget*> controls;
    for (QWidget* child : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child->isVisible() && !child->objectName().isEmpty() && !qobject_cast<QLabel*>(child))
        controls << child;
    }
    return controls;
  }

  // Whether every row in view shows its whole text.
  static bool ShowsWholeRows(TListBox* list) {
    const QFontMetrics metrics = list->fontMetrics();
    const int end = list->TopRow() + std::min(list->Count() - list->TopRow(), 30);  // no overflow
    for (int row = list->TopRow(); row < end; ++row) {
      const QString text = list->model()->index(row, 0).data().toString();
      if (metrics.horizontalAdvance(text) + 4 > list->viewport()->width()) return false;
    }
    return true;
  }

  // Whether a field shows its whole text: scrolled to its start the end is in
  // view, and scrolled to its end the start is.
  static bool ShowsWholeText(QLineEdit* field) {
    const int middle = field->height() / 2;
    field->setCursorPosition(0);
    const bool endInView =
        field->cursorPositionAt({field->width() - 3, middle}) >= field->text().size();
    field->end(false);
    const bool startInView = field->cursorPositionAt({3, middle}) == 0;
    return endInView && startInView;
  }

  // The rows of a vertical scroll bar's groove that are drawn as its handle:
  // the longest run of rows clearly darker than the lightest of the groove,
  // where a user sees the handle and takes it with the mouse; -1, -1 when none.
  static std::pair<int, int> DrawnHandle(QScrollBar* bar) {
    const QImage picture = bar->grab().toImage();
    const QRect groove = ScrollBarRect(bar, QStyle::SC_ScrollBarGroove);
    // In the picture's pixels, which a scaled screen multiplies.
    const double scale = picture.devicePixelRatio();
    const auto gray = [&](int y) {
      return qGray(picture.pixel(static_cast<int>(bar->width() / 2 * scale),
                                 static_cast<int>((y + 0.5) * scale)));
    };
    int lightest = 0;
    for (int y = groove.top(); y <= groove.bottom(); ++y) lightest = std::max(lightest, gray(y));
    std::pair<int, int> longest{-1, -1};
    for (int y = groove.top(), first = -1; y <= groove.bottom() + 1; ++y) {
      const bool dark = y <= groove.bottom() && gray(y) <= lightest - 40;
      if (dark && first < 0) first = y;
      if (dark || first < 0) continue;
      if (longest.first < 0 || y - first > longest.second - longest.first + 1)
        longest = {first, y - 1};
      first = -1;
    }
    return longest;
  }

  // What keeps a control of a page from showing whole in the view: a place
  // outside the view across, a part cut by its parent, a caption cut short.
  // Parts of a composite control (a memo's view, a box's field) count as the control.
  static QStringList NotWhole(QScrollArea* scroll) {
    QStringList faults;
    QWidget* page = scroll->widget();
    QWidget* view = scroll->viewport();
    if (scroll->horizontalScrollBar()->isVisible() || page->width() > view->width())
      faults << QString("the page scrolls sideways (%1 wide in a view of %2)")
                    .arg(page->width())
                    .arg(view->width());
    const auto inside = [page](QWidget* control) {
      for (QWidget* up = control->parentWidget(); up && up != page; up = up->parentWidget()) {
        if (qobject_cast<QAbstractScrollArea*>(up) || qobject_cast<QComboBox*>(up) ||
            qobject_cast<QAbstractSpinBox*>(up))
          return true;
      }
      return false;
    };
    for (QWidget* control : page->findChildren<QWidget*>()) {
      if (!control->isVisibleTo(page) || inside(control)) continue;
      const QString name =
          control->objectName().isEmpty()
              ? QString("%1 \"%2\"").arg(control->metaObject()->className(), CaptionOf(control))
              : control->objectName();
      const QRect place(control->mapTo(view, QPoint(0, 0)), control->size());
      if (place.left() < 0 || place.right() >= view->width())
        faults << QString("%1 stands outside the view across (%2..%3 of %4)")
                      .arg(name)
                      .arg(place.left())
                      .arg(place.right())
                      .arg(view->width());
      if (!control->parentWidget()->rect().contains(control->geometry()))
        faults << QString("%1 is cut by its parent").arg(name);
      if (const QString cut = CaptionCut(control); !cut.isEmpty())
        faults << QString("%1: %2").arg(name, cut);
      // No control covers another of the same parent.
      for (QWidget* other :
           control->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != control && other->isVisibleTo(page) && !inside(other) &&
            other->objectName() > control->objectName() &&
            other->geometry().intersects(control->geometry()))
          faults << QString("%1 covers %2").arg(name, other->objectName());
      }
    }
    return faults;
  }
  // When the pane opens, in the walk over the pages.
  enum Pane { Closed, OpenedBeforeZoom, OpenedAfterZoom };
  static QString CaptionOf(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text().left(30);
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(control)) return box->title();
    return {};
  }
  // Why a control's caption does not show whole; empty when it does.
  static QString CaptionCut(QWidget* control) {
    const QFontMetrics metrics = control->fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(control)) {
      if (label->text().isEmpty() || label->pixmap().toImage().width() > 0) return {};
      if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        return label->height() >= needed ? QString()
                                         : QString("its text needs %1 of height, has %2")
                                               .arg(needed)
                                               .arg(label->height());
      }
      const int needed = label->sizeHint().width();
      return label->width() >= needed
                 ? QString()
                 : QString("its text needs %1 of width, has %2").arg(needed).arg(label->width());
    }
    if (auto* button = qobject_cast<QPushButton*>(control)) {
      // Within the part of the button its style leaves for the caption.
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = button->text();
      const int room =
          button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
      const int needed = metrics.horizontalAdvance(QString(button->text()).remove('&'));
      return room >= needed
                 ? QString()
                 : QString("its caption needs %1 of width, has %2").arg(needed).arg(room);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      const int needed = button->sizeHint().width();  // the tick and the caption
      return button->width() >= needed ? QString()
                                       : QString("its caption needs %1 of width, has %2")
                                             .arg(needed)
                                             .arg(button->width());
    }
    if (auto* box = qobject_cast<QGroupBox*>(control)) {
      const int needed = metrics.horizontalAdvance(QString(box->title()).remove('&'));
      return box->width() >= needed
                 ? QString()
                 : QString("its title needs %1 of width, has %2").arg(needed).arg(box->width());
    }
    return {};
  }

  // What every named control of the window shows and tells a screen reader.
  QMap<QString, QString> Shown() {
    QMap<QString, QString> shown;
    for (QWidget* control : form_->findChildren<QWidget*>()) {
      if (control->objectName().isEmpty() || control->objectName().startsWith("qt_")) continue;
      QString text;
      if (auto* field = qobject_cast<QLineEdit*>(control)) text = field->text();
      if (auto* label = qobject_cast<QLabel*>(control)) text = label->text();
      if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) text = memo->toPlainText();
      if (auto* box = qobject_cast<QComboBox*>(control)) text = box->currentText();
      if (auto* button = qobject_cast<QAbstractButton*>(control))
        text = button->isChecked() ? "checked" : "";
      shown[control->objectName()] = QStringList{text,
                                                 control->isHidden() ? "hidden" : "",
                                                 control->isEnabled() ? "" : "disabled",
                                                 control->toolTip(),
                                                 control->accessibleName(),
                                                 control->accessibleDescription()}
                                         .join('|');
    }
    return shown;
  }

 private slots:
  // RSA_DEMO_TEST_LANGUAGE=de: the window in German, whose words are longer.
  void initTestCase() {
    const QByteArray code = qgetenv("RSA_DEMO_TEST_LANGUAGE");
    if (const auto language = i18n::LanguageFromCode(code.toStdString())) UseLanguage(*language);
  }
  void init() { Open(); }
  void cleanup() { Close(); }

  // The window opens with the key page alone built; each way of showing a
  // page builds it, and the typing goes to its first control.
  void pagesAreBuiltWhenFirstShown() {
    auto* pages = Find<QTabWidget>("Pages");
    const auto built = [pages](int index) {
      return qobject_cast<QScrollArea*>(pages->widget(index))->widget() != nullptr;
    };
    QVERIFY(built(0));
    QVERIFY(!built(1) && !built(2) && !built(3));
    Find<QWidget>("p")->setFocus();
    QTest::keyClick(form_.get(), Qt::Key_3, Qt::AltModifier);
    QVERIFY(built(2));
    QVERIFY(!built(1) && !built(3));
    QVERIFY(pages->currentWidget()->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(form_.get(), Qt::Key_PageDown, Qt::ControlModifier);
    QVERIFY(built(3));
    QVERIFY(!built(1));
    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(1).center());
    QCOMPARE(pages->currentIndex(), 1);
    QVERIFY(built(1));
  }

  // A page built late shows what it would show had it been built with the
  // window: it follows the session from where it stands.
  void aPageBuiltLateShowsWhatItWouldHaveShown() {
    // A key, a number encrypted with it, and a class list opened on the Exchange page.
    const QTemporaryDir folder;
    const QString list = folder.filePath("class.csv");
    QFile file(list);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("name,n,e\nAlice,3233,17\nBob,148391,7\n");
    file.close();
    const auto work = [&] {
      Click("Button1");
      ClickRow("e", 1);
      Type("H1", "72");
      Click("Button4");
      QTest::keyClick(form_.get(), Qt::Key_2, Qt::AltModifier);
      Find<TExchangePage>("ExchangePage")->OpenClassList(list);
      QTest::keyClick(form_.get(), Qt::Key_1, Qt::AltModifier);
    };
    form_->BuildEveryPage();
    work();
    const QMap<QString, QString> early = Shown();
    Close();
    Open();
    work();
    form_->BuildEveryPage();
    const QMap<QString, QString> late = Shown();
    QCOMPARE(late.keys(), early.keys());
    for (const QString& name : early.keys()) QCOMPARE(late[name], early[name]);
  }

  // Enter in q ends the typing: the fields take their widths before a
  // failure of the command shows, as they stand after it.
  void fieldsTakeTheirWidthsBeforeAFailureShows() {
    QMap<QString, QRect> atBox;
    SetFailureDisplay([&](const QString&, const QString& text) {
      failures_ << text;
      for (const char* name : {"p", "q", "n", "Memo1"})
        atBox[name] = Find<QWidget>(name)->geometry();
    });
    Type("p", "2147483647");
    Type("q", "2147483629");
    QTest::keyClick(Find<QWidget>("q"), Qt::Key_Return);
    QCOMPARE(failures_.size(), 1);
    QVERIFY(failures_[0].startsWith("Unable to insert a line"));
    QApplication::processEvents();
    for (const char* name : {"p", "q", "n", "Memo1"})
      QCOMPARE(atBox[name], Find<QWidget>(name)->geometry());
    QVERIFY(ShowsWholeText(Find<QLineEdit>("q")));
  }

  // On every page, at every zoom, with the pane open and closed, every
  // control shows whole without scrolling sideways: inside the view across,
  // not cut by what holds it, its caption whole. (Run on the screens of a
  // classroom: 1280 x 800 and 1920 x 1080.)
  void everyPageShowsItsControlsWhole_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("pane");
    QTest::addColumn<bool>("largest");
    const char* pages[] = {"Keys", "Exchange", "Exercise", "Attacks", "Class", "Real keys"};
    const std::pair<int, const char*> panes[] = {
        {Closed, ""}, {OpenedBeforeZoom, ", pane, zoomed"}, {OpenedAfterZoom, ", zoomed, pane"}};
    for (int page = 0; page < static_cast<int>(std::size(pages)); ++page) {
      for (const double zoom : WindowFit::kZoomSteps) {
        for (const auto& [pane, said] : panes) {
          QTest::addRow("%s %d%%%s", pages[page], qRound(zoom * 100), said)
              << page << zoom << pane << false;
          QTest::addRow("%s %d%%%s, largest primes", pages[page], qRound(zoom * 100), said)
              << page << zoom << pane << true;
        }
      }
    }
  }

  void everyPageShowsItsControlsWhole() {
    QFETCH(int, page);
    QFETCH(double, zoom);
    QFETCH(int, pane);
    QFETCH(bool, largest);
    if (form_->screen()->size().width() > 1920)
      QSKIP("walked on the classroom's screens: window_layout_tests_pages_small and _hd");
    if (largest) {
      // The longest numbers: the largest primes, a key, the number block encrypted.
      Generate("2147483647", "2147483629");
      ClickRow("e", 0);
      Type("H4", "4611685975477714962");
      Click("Button4");
    }
    // As a user does it: F1, and Ctrl+Plus up to the zoom.
    if (pane == OpenedBeforeZoom) QTest::keyClick(form_.get(), Qt::Key_F1);
    while (form_->Zoom() < zoom - 1e-9)
      QTest::keyClick(form_.get(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(form_->Zoom(), zoom);
    if (pane == OpenedAfterZoom) QTest::keyClick(form_.get(), Qt::Key_F1);
    auto* pages = Find<QTabWidget>("Pages");
    pages->setCurrentIndex(page);
    QApplication::processEvents();
    auto* scroll = qobject_cast<QScrollArea*>(pages->currentWidget());
    QVERIFY(scroll);
    const QStringList faults = NotWhole(scroll);
    QVERIFY2(faults.isEmpty(), qPrintable("\n  " + faults.join("\n  ")));
  }

  // The window's scroll bar shows its handle where the view is, and dragging
  // the handle moves the view with it: down drags the page up, and back.
  void scrollBarHandleFollowsTheView() {
    for (const double zoom : {1.0, 2.0}) {
      form_->SetZoom(zoom);
      // Lower than the page can be squeezed to, as on a small screen.
      form_->setMinimumSize(0, 0);
      form_->resize(form_->width(), form_->height() * 2 / 3);
      QApplication::processEvents();
      QScrollBar* bar = Find<QScrollArea>("KeysScroll")->verticalScrollBar();
      const QString at = QString::number(zoom);
      QVERIFY2(bar->isVisible() && bar->maximum() > 0, qPrintable(at));
      QCOMPARE(bar->value(), 0);
      const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
      // At the top, the handle is drawn from the top of its groove, where the mouse takes it.
      const QRect slider = ScrollBarRect(bar, QStyle::SC_ScrollBarSlider);
      auto [top, bottom] = DrawnHandle(bar);
      QVERIFY2(top >= 0, qPrintable(at + ": no handle stands out of the groove"));
      QVERIFY2(near(top, slider.top()) && near(bottom, slider.bottom()),
               qPrintable(QString("%1: drawn %2..%3, the handle is at %4..%5")
                              .arg(at)
                              .arg(top)
                              .arg(bottom)
                              .arg(slider.top())
                              .arg(slider.bottom())));
      // Dragged down by its drawn middle, the view follows; dragged up, it goes back.
      const QPoint middle(bar->width() / 2, (top + bottom) / 2);
      QTest::mousePress(bar, Qt::LeftButton, {}, middle);
      QTest::mouseMove(bar, middle + QPoint(0, 30));
      QTest::mouseRelease(bar, Qt::LeftButton, {}, middle + QPoint(0, 30));
      QVERIFY2(bar->value() > 0, qPrintable(at));
      QCOMPARE(Page()->y(), -bar->value());
      std::tie(top, bottom) = DrawnHandle(bar);
      QVERIFY2(top > ScrollBarRect(bar, QStyle::SC_ScrollBarGroove).top(), qPrintable(at));
      const QPoint moved(bar->width() / 2, (top + bottom) / 2);
      QTest::mousePress(bar, Qt::LeftButton, {}, moved);
      QTest::mouseMove(bar, moved - QPoint(0, 60));
      QTest::mouseRelease(bar, Qt::LeftButton, {}, moved - QPoint(0, 60));
      QCOMPARE(bar->value(), 0);
      QCOMPARE(Page()->y(), 0);
      form_->SetZoom(1);
    }
  }

  void tabOrderFollowsTheTable() {
    const QStringList order = {"Button1", "p",     "q",     "n",   "e",       "d",      "Button2",
                               "Button3", "Memo1", "Memo2", "H1",  "H2",      "H3",     "H4",
                               "ch1",     "ch2",   "ch3",   "ch4", "Button4", "Button5"};
    Find<QWidget>("Button1")->setFocus();
    QWidget* widget = Find<QWidget>("Button1");
    for (int i = 1; i < order.size(); ++i) {
      widget = widget->nextInFocusChain();
      while (widget->focusPolicy() == Qt::NoFocus || widget->objectName().isEmpty())
        widget = widget->nextInFocusChain();
      QCOMPARE(widget->objectName(), order[i]);
    }
  }

  // At the default size every control stands where the table puts it; labels,
  // which size themselves to their caption in the desktop's font, by their corner.
  void controlsStandWhereTheTablePutsThem() {
    const struct {
      const char* name;
      QRect rect;
    } table[] = {
        {"Button1", {8, 64, 75, 25}},    {"p", {8, 24, 41, 21}},
        {"q", {56, 24, 41, 21}},         {"n", {104, 24, 41, 21}},
        {"e", {192, 24, 89, 369}},       {"d", {288, 24, 89, 369}},
        {"Button2", {456, 408, 75, 25}}, {"Button3", {544, 408, 75, 25}},
        {"Memo1", {400, 24, 273, 177}},  {"Memo2", {399, 232, 274, 161}},
        {"H1", {16, 306, 38, 21}},       {"H2", {56, 306, 38, 21}},
        {"H3", {16, 330, 38, 21}},       {"H4", {56, 330, 38, 21}},
        {"ch1", {16, 380, 38, 21}},      {"ch2", {56, 380, 38, 21}},
        {"ch3", {16, 404, 38, 21}},      {"ch4", {56, 404, 38, 21}},
        {"Button4", {16, 250, 75, 25}},  {"Button5", {104, 250, 75, 25}},
        {"Label1", {8, 8, 6, 13}},       {"Label2", {56, 8, 6, 13}},
        {"Label3", {112, 8, 29, 13}},    {"Label4", {208, 8, 55, 13}},
        {"Label5", {312, 8, 59, 13}},    {"Label6", {400, 8, 47, 13}},
        {"Label7", {400, 216, 54, 13}},  {"Label8", {16, 282, 63, 13}},
        {"Label9", {16, 356, 70, 13}},   {"BlockPadding", {8, 212, 171, 21}},
    };
    const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    for (const auto& [name, rect] : table) {
      const QRect actual = Find<QWidget>(name)->geometry();
      QVERIFY2(near(actual.x(), rect.x()) && near(actual.y(), rect.y()), name);
      if (qstrncmp(name, "Label", 5) == 0) {
        // A caption is never cut off.
        auto* label = Find<QLabel>(name);
        QVERIFY2(actual.width() >= label->sizeHint().width(), name);
      } else {
        QVERIFY2(near(actual.width(), rect.width()) && near(actual.height(), rect.height()), name);
      }
    }
  }

  void growingTheWindowGrowsTheListsAndMemos() {
    ResizePage({900, 700});  // 204 wider, 220 higher
    QCOMPARE(List("e")->geometry(), QRect(192, 24, 89, 369 + 220));
    QCOMPARE(List("d")->geometry(), QRect(288, 24, 89, 369 + 220));
    QCOMPARE(Memo("Memo1")->geometry(), QRect(400, 24, 273 + 204, 177 + 110));
    QCOMPARE(Memo("Memo2")->geometry(), QRect(399, 232 + 110, 274 + 204, 161 + 110));
    QCOMPARE(Find<QWidget>("Label7")->pos(), QPoint(400, 216 + 110));
    QCOMPARE(Find<QWidget>("Button2")->geometry(), QRect(456 + 102, 408 + 220, 75, 25));
    QCOMPARE(Find<QWidget>("Button3")->geometry(), QRect(544 + 102, 408 + 220, 75, 25));
    QCOMPARE(Find<QWidget>("Button4")->geometry(), QRect(16, 250, 75, 25));
    // Back to the default size, everything is where it was.
    ResizePage({696, 480});
    QCOMPARE(Memo("Memo2")->geometry(), QRect(399, 232, 274, 161));
  }

  // Smaller than the design, the margins go first, then the lists and memos
  // give up height and the memos width, then the number block moves up.
  void shrinkingTheWindowSqueezesListsAndMemosFirst() {
    ResizePage({640, 441});  // within the spare margins at the bottom, 56 narrower
    QCOMPARE(List("e")->geometry(), QRect(192, 24, 89, 369));
    QCOMPARE(Find<QWidget>("Button4")->geometry(), QRect(16, 250, 75, 25));
    QCOMPARE(Memo("Memo1")->width(), 273 - (56 - 15));
    // With a margin of 8: 16 too low for the memos' buttons, 8 for the number block.
    ResizePage({640, 425});
    QCOMPARE(List("e")->height(), 369 - 16);
    QCOMPARE(Find<QWidget>("Button2")->y(), 408 - 16);
    QCOMPARE(Find<QWidget>("Button4")->y(), 250 - 8);
    form_->resize(form_->minimumSize());
    QCOMPARE(Page()->size(), Page()->minimumSizeHint());  // no scroll bar needed
    for (const char* name : {"ch3", "ch4", "Button2", "Button3", "Memo1", "Memo2", "e", "d"}) {
      QVERIFY2(Page()->rect().contains(Find<QWidget>(name)->geometry()), name);
    }
    // The number block has moved up to the buttons above it, keeping a margin.
    QCOMPARE(Find<QWidget>("Button4")->y(),
             Find<QWidget>("BlockPadding")->geometry().bottom() + 1 + 8);
    QVERIFY(List("e")->height() >= 4 * List("e")->ItemHeight());
    QVERIFY(Memo("Memo1")->width() >= 180);
  }

  // Every number can be read whole, however large p and q are, and no control
  // covers another.
  // clang-format off
  void everyNumberShowsWhole_data() {
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("q");
    QTest::addColumn<QString>("plain");
    QTest::newRow("defaults") << "23" << "11" << "6882";
    QTest::newRow("a billion rows") << "46349" << "46349" << "2148229800";
    QTest::newRow("largest primes") << "2147483647" << "2147483629" << "4611685975477714962";
    QTest::newRow("most negative") << "-2147483648" << "-2147483648" << "-9223372036854775808";
  }

  // clang-format on
  void everyNumberShowsWhole() {
    QFETCH(QString, p);
    QFETCH(QString, q);
    QFETCH(QString, plain);
    Generate(p, q);
    ClickRow("e", 0);
    Type("H4", plain);
    Click("Button4");
    QTest::keyClick(List("e"), Qt::Key_End);  // the largest exponents
    for (const char* name : {"p", "q", "n", "H1", "H2", "H3", "H4", "ch1", "ch2", "ch3", "ch4"})
      QVERIFY2(ShowsWholeText(Find<QLineEdit>(name)), name);
    for (const char* list : {"e", "d"}) {
      QVERIFY2(ShowsWholeRows(List(list)), list);
      QTest::keyClick(List("e"), Qt::Key_Home);
      QVERIFY2(ShowsWholeRows(List(list)), list);
    }
    const QList<QWidget*> controls = Controls();
    for (QWidget* a : controls) {
      for (QWidget* b : controls) {
        QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                 qPrintable(a->objectName() + " covers " + b->objectName()));
      }
    }
  }

  // The window opens within the screen's free area, and stays within it as
  // its content widens and as it zooms; what does not fit scrolls into view.
  void windowStaysWithinTheScreen() {
    const QRect room = form_->screen()->availableGeometry();
    QVERIFY(room.contains(form_->frameGeometry()));
    Generate("2147483647", "2147483629");
    QVERIFY(room.contains(form_->frameGeometry()));
    for (int step = 0; step < 6; ++step)
      QTest::keyClick(form_.get(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(form_->Zoom(), 2.0);
    QVERIFY(room.contains(form_->frameGeometry()));
    // Whatever the window cannot hold comes into view when it takes the focus.
    for (const char* name : {"ch4", "Button3", "p"}) {
      QWidget* control = Find<QWidget>(name);
      control->setFocus();
      QWidget* view = Find<QScrollArea>("KeysScroll")->viewport();
      QVERIFY2(view->rect().contains(QRect(control->mapTo(view, QPoint(0, 0)), control->size())),
               name);
    }
  }

  // Ctrl+Plus and Ctrl+Minus scale the text and every control, Ctrl+0 goes back
  // to the design, and the next window starts with the zoom last used.
  void zoomScalesTheWholeWindow() {
    std::vector<std::pair<QStyle::PixelMetric, int>> metrics;
    for (const auto metric : {QStyle::PM_IndicatorWidth, QStyle::PM_ScrollBarExtent})
      metrics.push_back({metric, Numbers()->style()->pixelMetric(metric, nullptr, Numbers())});
    QTest::keyClick(form_.get(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(form_.get(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(form_->Zoom(), 1.25);
    QCOMPARE(form_->font().pointSizeF(), 10.0);
    // What no font scales scales too: the tick of the check box, the scroll bars.
    for (const auto& [metric, designed] : metrics) {
      QCOMPARE(Numbers()->style()->pixelMetric(metric, nullptr, Numbers()),
               qRound(designed * 1.25));
    }
    QCOMPARE(Find<QWidget>("Button1")->geometry(), QRect(10, 80, 94, 31));
    QTest::keyClick(form_.get(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(form_->Zoom(), 1.1);
    {
      TForm1 next;  // remembers the zoom
      QCOMPARE(next.Zoom(), 1.1);
    }
    QTest::keyClick(form_.get(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(form_->Zoom(), 1.0);
    // Back to the design's size, or as much of it as the screen holds.
    const QSize frame = form_->frameGeometry().size() - form_->size();
    const int tabs = Find<QTabWidget>("Pages")->tabBar()->height();
    QCOMPARE(form_->size(),
             QSize(696, 480 + tabs).boundedTo(form_->screen()->availableGeometry().size() - frame));
    QCOMPARE(Find<QWidget>("Button1")->geometry(), QRect(8, 64, 75, 25));
    QCOMPARE(form_->font().pointSizeF(), 8.0);
    for (int step = 0; step < 3; ++step)
      QTest::keyClick(form_.get(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(form_->Zoom(), 1.0);  // the design is the smallest
  }

  // The failure box speaks at the window's zoom, as a projector needs it.
  void failureBoxFollowsTheZoom() {
    SetFailureDisplay(nullptr);
    form_->SetZoom(2);
    double size = 0;
    QTimer::singleShot(0, [&] {
      auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(shown);
      size = shown->findChild<QLabel*>("qt_msgbox_label")->font().pointSizeF();
      shown->button(QMessageBox::Ok)->click();
    });
    Click("Button2");  // no key selected
    QCOMPARE(size, form_->font().pointSizeF());
  }

  // A failure quoting a long number wraps within the screen.
  void failureBoxWrapsWithinTheScreen() {
    SetFailureDisplay(nullptr);
    QSize box;
    QTimer::singleShot(0, [&] {
      auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(shown);
      box = shown->frameGeometry().size();
      shown->button(QMessageBox::Ok)->click();
    });
    Click("Button1");
    ClickRow("e", 0);
    Type("H1", QString(900, QChar(u'9')));
    Click("Button4");
    QVERIFY(!box.isEmpty());
    QVERIFY(box.width() <= form_->screen()->availableGeometry().width());
  }

  void numbersCheckBoxStandsBesideTheCipherLabel() {
    QVERIFY(Numbers()->inherits("QCheckBox"));
    QCOMPARE(Numbers()->text(), QString("Numbers"));
    QCOMPARE(QAccessible::queryAccessibleInterface(Numbers())->text(QAccessible::Name),
             QString("Numbers"));
    QVERIFY(Numbers()->toolTip().contains("numbers"));
    QVERIFY(!Numbers()->isChecked());
    // The last tab stop, after the twenty of the design.
    QWidget* next = Find<QWidget>("Button5")->nextInFocusChain();
    while (next->focusPolicy() == Qt::NoFocus || next->objectName().isEmpty())
      next = next->nextInFocusChain();
    QCOMPARE(next, static_cast<QWidget*>(Numbers()));
    // Beside the label, above the memo, its caption whole at every zoom.
    for (const double zoom : {1.0, 2.0}) {
      form_->SetZoom(zoom);
      const QRect box = Numbers()->geometry(), label = Find<QWidget>("Label7")->geometry();
      QVERIFY(box.left() > label.right());
      QVERIFY(box.bottom() < Memo("Memo2")->geometry().top());
      QVERIFY(box.right() < Memo("Memo2")->geometry().right());
      QVERIFY(box.width() >= Numbers()->sizeHint().width());
    }
    form_->SetZoom(1);
    ResizePage({696, 480});
    QCOMPARE(Numbers()->pos(), QPoint(466, 213));
    ResizePage({900, 700});
    QCOMPARE(Numbers()->pos(), QPoint(466, 213 + 110));  // with the label and the memo
  }

  // At every zoom the pane opens fully on the screen, beside the pages or
  // below them, covering none of them; and closed, it gives its room back.
  void paneStaysWithinTheScreen() {
    const QRect room = form_->screen()->availableGeometry();
    auto* pane = Find<QTextBrowser>("Explain");
    QWidget* pages = Find<QWidget>("Pages");
    Generate("2147483647", "2147483629");  // long workings
    ClickRow("e", 1);
    Click("Button4");
    for (const double zoom : {1.0, 1.5, 1.75, 2.0}) {
      form_->SetZoom(zoom);
      const QSize closed = form_->size();
      QTest::keyClick(form_.get(), Qt::Key_F1);
      QVERIFY(pane->isVisible());
      const QString at = QString::number(zoom);
      QVERIFY2(room.contains(form_->frameGeometry()), qPrintable(at));
      QVERIFY2(form_->rect().contains(pane->geometry()), qPrintable(at));
      QVERIFY2(!pane->geometry().intersects(pages->geometry()), qPrintable(at));
      // Wide enough to read: at least the width of forty characters.
      QVERIFY2(pane->width() >= 40 * pane->fontMetrics().averageCharWidth(), qPrintable(at));
      QVERIFY2(pane->height() >= 8 * pane->fontMetrics().height(), qPrintable(at));
      // Long equations wrap instead of scrolling sideways.
      QVERIFY2(pane->horizontalScrollBar()->maximum() == 0, qPrintable(at));
      QTest::keyClick(form_.get(), Qt::Key_F1);
      QVERIFY(pane->isHidden());
      QCOMPARE(form_->size(), closed);
    }
  }

  // Maximised, the pane gets its share of the extra width, not the memos alone.
  void aMaximisedWindowSharesItsWidthWithThePane() {
    QTest::keyClick(form_.get(), Qt::Key_F1);
    QWidget* pane = Find<QWidget>("Explain");
    const int paneBefore = pane->width(), memoBefore = Memo("Memo1")->width();
    form_->resize(form_->width() + 600, form_->height());
    QVERIFY(pane->width() > paneBefore + 150);
    QVERIFY(Memo("Memo1")->width() > memoBefore + 150);
  }

  // Typing a long number leaves every control where it is; the field widens
  // when the typing ends, and the window goes back to the size its content
  // needs when the numbers are short again.
  void fieldsWidenWhenTypingEndsAndTheWindowFollowsItsContent() {
    const QSize designed = form_->size();
    const QRect qBefore = Find<QWidget>("q")->geometry();
    QLineEdit* p = Find<QLineEdit>("p");
    p->setFocus();
    p->selectAll();
    WindowDriver::KeyIn(p, "2147483647");
    QCOMPARE(Find<QWidget>("q")->geometry(), qBefore);
    QCOMPARE(p->width(), 41);
    Type("q", "2147483629");  // the focus moves on: p widens, q is typed
    QVERIFY(Find<QWidget>("q")->x() > qBefore.x());
    Click("Button1");
    QVERIFY(form_->width() > designed.width());
    Generate("23", "11");
    QCOMPARE(form_->size(), designed);
  }

  // A warning mark takes no room of its own from the layout.
  void aWarningMarkMovesNothing() {
    const QSize before = form_->size();
    const QRect q = Find<QWidget>("q")->geometry();
    Type("p", "9");  // not prime: a mark beside p
    Click("Button1");
    QApplication::processEvents();
    auto* mark = form_->findChild<TWarningMark*>("Warning about p");
    QVERIFY(mark->isVisible());
    QCOMPARE(form_->size(), before);
    QCOMPARE(Find<QWidget>("q")->geometry(), q);
  }
};

QTEST_MAIN(LayoutTest)
#include "window_layout_test.moc"
