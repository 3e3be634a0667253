#include <QApplication>
#include <QImage>
#include <QVBoxLayout>
#include <QtTest>
#include <cmath>
#include <memory>

#include "framework/mistakeline.h"
#include "ui/widgetstyle.h"

namespace {

const QString sentence = QStringLiteral("Capital letter: check the letter 1 (A).");

// Relative luminance of a colour on the screen, as the contrast formula for text defines it.
double luminance(QColor colour) {
  const auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
         0.0722 * channel(colour.blue());
}

double contrast(QColor a, QColor b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A window part in the colours of a window around the line: its text and background (&HBBGGRR),
// or the toolkit's own when text is negative.
struct Surroundings {
  std::unique_ptr<QWidget> parent;
  framework::MistakeLine* line;

  // The line as the screen shows it, with whatever of the window shows through.
  QImage shot() const { return parent->grab(line->geometry()).toImage(); }
};

Surroundings lineIn(qint64 text, qint64 background) {
  Surroundings around{std::make_unique<QWidget>(), nullptr};
  if (text >= 0)
    ui::setLabelColours(around.parent.get(), QColor(QRgb(text)), QColor(QRgb(background)));
  auto* column = new QVBoxLayout(around.parent.get());
  around.line = new framework::MistakeLine(around.parent.get());
  column->addWidget(around.line);
  around.parent->resize(420, 80);
  around.parent->show();
  return around;
}

}  // namespace

class TestMistakeLine : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void oneReadableLook_data();
  void oneReadableLook();
  void heightStaysWhileItSpeaks_data();
  void heightStaysWhileItSpeaks();
};

void TestMistakeLine::initTestCase() {
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
}

// The line looks the same whatever window it stands in, its text reads at 4.5:1 or more against
// what is drawn behind it, and while empty it shows nothing of its own.
void TestMistakeLine::oneReadableLook_data() {
  QTest::addColumn<qint64>("text");
  QTest::addColumn<qint64>("background");
  QTest::newRow("exercise 1: the toolkit's colours") << qint64(-1) << qint64(-1);
  QTest::newRow("gap text: black on grey") << qint64(0x000000) << qint64(0x808080);
  QTest::newRow("phrases: white on grey") << qint64(0xFFFFFF) << qint64(0x808080);
}

void TestMistakeLine::oneReadableLook() {
  QFETCH(qint64, text);
  QFETCH(qint64, background);
  Surroundings around = lineIn(text, background);
  QVERIFY(QTest::qWaitForWindowExposed(around.parent.get()));
  framework::MistakeLine* line = around.line;

  const QImage empty = around.shot();
  const QColor behind = around.parent->grab().toImage().pixelColor(1, 1);
  for (int x = 0; x < empty.width(); x += 7)
    QCOMPARE(empty.pixelColor(x, empty.height() / 2), behind);

  line->say(sentence);
  const QImage shown = around.shot();
  const QColor band = shown.pixelColor(1, 1);
  double best = 1.0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      best = std::max(best, contrast(shown.pixelColor(x, y), band));
  QVERIFY2(best >= 4.5, qPrintable(QStringLiteral("contrast %1:1").arg(best, 0, 'f', 2)));

  // The same pixels as the line drawn in the toolkit's own colours.
  Surroundings plain = lineIn(-1, -1);
  QVERIFY(QTest::qWaitForWindowExposed(plain.parent.get()));
  plain.line->say(sentence);
  QCOMPARE(shown, plain.shot());
}

// Kept room for two lines, the line is as high empty as with one or two lines of text at the
// same width; a third line makes room for itself rather than being cut off.
void TestMistakeLine::heightStaysWhileItSpeaks_data() {
  QTest::addColumn<int>("pointSize");
  QTest::addColumn<int>("linesKept");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("fits");
  const QString twoLines = QStringLiteral(
      "unokatestvérem is the form for én (my); the sentence asks for ő (his/her). Look at who "
      "owns.");
  // The windows' sizes of type: the gap text has a larger one.
  for (const int size : {9, 10}) {
    QTest::addRow("one line, one kept, %d pt", size) << size << 1 << sentence << true;
    QTest::addRow("one line, two kept, %d pt", size) << size << 2 << sentence << true;
    QTest::addRow("two lines, two kept, %d pt", size) << size << 2 << twoLines << true;
    QTest::addRow("two lines, one kept, %d pt", size) << size << 1 << twoLines << false;
  }
}

void TestMistakeLine::heightStaysWhileItSpeaks() {
  QFETCH(int, pointSize);
  QFETCH(int, linesKept);
  QFETCH(QString, text);
  QFETCH(bool, fits);
  QWidget parent;
  parent.setFont(QFont(QStringLiteral("DejaVu Sans"), pointSize));
  framework::MistakeLine line(&parent);
  line.keepRoomForLines(linesKept);
  constexpr int width = 420;
  const int emptyHeight = line.heightForWidth(width);
  QCOMPARE(line.sizeHint().height(), emptyHeight);
  line.say(text);
  // The fixture needs the lines it names at this width.
  const QRect textArea(0, 0, width - 2 * line.margin(), 1000);
  const int textHeight = line.fontMetrics().boundingRect(textArea, Qt::TextWordWrap, text).height();
  QVERIFY(textHeight + 2 * line.margin() <= line.heightForWidth(width));
  QCOMPARE(line.heightForWidth(width) == emptyHeight, fits);
}

QTEST_MAIN(TestMistakeLine)
#include "tst_mistakeline.moc"
