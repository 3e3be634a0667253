// Windows open inside the available area of a small screen at a large scale: 1280x800 pixels at a
// scale factor of 2, which leaves 640x400. A window that fits keeps its layout; one that does not
// scrolls its content under its menu bar, and every control can be brought into view.

#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

#include "ui/fittingscrollarea.h"
#include "ui/messageboxes.h"
#include "ui/placement.h"

namespace {

// A window as the program builds them: a menu bar over a grid of buttons, whose layout fixes its
// size. Its buttons' names tell their place.
std::unique_ptr<QWidget> makeWindow(QSize buttonSize, int rows, int columns) {
  auto window = std::make_unique<QWidget>();
  auto* layout = new QVBoxLayout(window.get());
  auto* menuBar = new QMenuBar(window.get());
  menuBar->setObjectName(QStringLiteral("menuBar"));
  menuBar->addMenu(QStringLiteral("&Options"));
  layout->setMenuBar(menuBar);
  auto* grid = new QGridLayout;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      auto* button = new QPushButton(QStringLiteral("%1,%2").arg(row).arg(column), window.get());
      button->setObjectName(button->text());
      button->setFixedSize(buttonSize);
      grid->addWidget(button, row, column);
    }
  }
  layout->addLayout(grid);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  return window;
}

QStringList focusChain(QWidget* window) {
  QStringList names;
  QWidget* widget = window;
  for (int i = 0; i < 200; ++i) {
    widget = widget->nextInFocusChain();
    if (widget == window) break;
    if (qobject_cast<QPushButton*>(widget)) names << widget->objectName();
  }
  return names;
}

bool insideTheScreen(const QWidget* window) {
  return window->screen()->availableGeometry().contains(window->frameGeometry());
}

}  // namespace

class PlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void theScreenIsSmall() {
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(640, 400));
  }

  void aWindowThatFitsIsLeftAsItIs() {
    const auto window = makeWindow({90, 30}, 3, 3);
    QLayout* design = window->layout();
    const QSize size = window->sizeHint();
    ui::fitOnScreen(window.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->layout(), design);
    QVERIFY(!window->findChild<QScrollArea*>());
    QCOMPARE(window->size(), size);
    QVERIFY(insideTheScreen(window.get()));
    const QPoint centre = window->frameGeometry().center();
    QVERIFY(qAbs(centre.x() - 320) <= 1 && qAbs(centre.y() - 200) <= 1);
  }

  void aWindowTooBigScrollsInsideTheScreen_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::newRow("too tall") << 12 << 3;
    QTest::newRow("too wide") << 3 << 8;
    QTest::newRow("too tall and too wide") << 12 << 8;
  }

  void aWindowTooBigScrollsInsideTheScreen() {
    QFETCH(int, rows);
    QFETCH(int, columns);
    const auto window = makeWindow({90, 40}, rows, columns);
    const QSize design = window->sizeHint();
    const QStringList tabOrder = focusChain(window.get());
    ui::fitOnScreen(window.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    QVERIFY2(insideTheScreen(window.get()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                           .arg(window->x())
                                                           .arg(window->y())
                                                           .arg(window->width())
                                                           .arg(window->height())));
    auto* area = window->findChild<ui::FittingScrollArea*>();
    QVERIFY(area);
    // The menu bar stays at the top of the window, out of the scrolled part.
    auto* menuBar = window->findChild<QMenuBar*>(QStringLiteral("menuBar"));
    QCOMPARE(menuBar->parentWidget(), window.get());
    QCOMPARE(menuBar->y(), 0);
    // The content keeps its design size and its order for Tab.
    QCOMPARE(area->widget()->size(), design - QSize(0, menuBar->height()));
    QCOMPARE(focusChain(window.get()), tabOrder);
    // Each button comes into view when it gets the focus.
    const auto buttons = window->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
      button->setFocus();
      QCoreApplication::processEvents();
      const QRect inView(button->mapTo(area->viewport(), QPoint()), button->size());
      QVERIFY2(area->viewport()->rect().contains(inView), qPrintable(button->objectName()));
    }
    // The window grows with its content as long as there is room, and no further.
    QVERIFY(window->width() <= 640 && window->height() <= 400);
  }

  // A window that fits when it opens and grows later (a list appears in it) stays inside the
  // screen: its content scrolls from then on, and the focus stays where it was.
  void aWindowThatGrowsStaysInside() {
    const auto window = makeWindow({90, 30}, 3, 3);
    auto* list = new QLabel(QStringLiteral("A list that comes later"), window.get());
    list->setFixedSize(200, 500);
    list->hide();
    window->layout()->addWidget(list);
    ui::fitOnScreen(window.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto* focused = window->findChild<QPushButton*>(QStringLiteral("2,2"));
    focused->setFocus();
    QVERIFY(!window->findChild<QScrollArea*>());

    list->show();
    QTRY_VERIFY(window->findChild<ui::FittingScrollArea*>());
    QTRY_VERIFY(insideTheScreen(window.get()));
    QVERIFY(list->isVisible());
    QCOMPARE(QApplication::focusWidget(), focused);
  }

  // A window whose size is set, centred on a screen too small for it: its top left corner, and
  // with it the title bar, stays on the screen.
  void centringKeepsTheTopLeftCornerOnTheScreen() {
    QWidget window;
    window.setFixedSize(700, 500);
    ui::centerOnScreen(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.frameGeometry().topLeft(), QPoint(0, 0));
  }

  void aLongMessageScrollsInsideTheScreen_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("short") << 3 << false;
    QTest::newRow("long") << 60 << true;
  }

  void aLongMessageScrollsInsideTheScreen() {
    QFETCH(int, lines);
    QFETCH(bool, scrolls);
    QStringList text;
    for (int i = 1; i <= lines; ++i) text << QStringLiteral("Line %1 of the message").arg(i);
    bool inside = false;
    bool scrolled = false;
    bool okInView = false;
    QTimer::singleShot(100, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      inside = insideTheScreen(box);
      // The whole text can be scrolled through.
      if (auto* area = box->findChild<QScrollArea*>()) {
        scrolled = area->isVisible() && area->widget()->isVisible() &&
                   area->verticalScrollBar()->maximum() ==
                       area->widget()->height() - area->viewport()->height();
      }
      QAbstractButton* ok = box->button(QMessageBox::Ok);
      okInView = box->rect().contains(QRect(ok->mapTo(box, QPoint()), ok->size()));
      QTest::mouseClick(ok, Qt::LeftButton);
    });
    const ui::MessageBoxes realBoxes;
    realBoxes.show(text.join(u'\n'), ui::MessageIcon::information, QStringLiteral("Zumbó!"));
    QVERIFY(inside);
    QCOMPARE(scrolled, scrolls);
    QVERIFY(okInView);
  }
};

int main(int argc, char* argv[]) {
  // One screen of 1280x800 pixels, without window frames, at a scale factor of 2.
  QTemporaryDir folder;
  QFile configuration(folder.filePath(QStringLiteral("screen.json")));
  if (!configuration.open(QIODevice::WriteOnly)) return 1;
  configuration.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1280,
      "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}],
      "windowFrameMargins": false})");
  configuration.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(configuration.fileName()));
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication application(argc, argv);
  PlacementTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_placement.moc"
