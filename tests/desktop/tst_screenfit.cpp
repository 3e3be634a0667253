// Every window of the program, and its message boxes, opens inside the work area of the screen,
// frame and title bar included, as the window manager shows it: on small laptop screens at large
// scales, and on a large screen. Where the windows fit, they keep the size they have on the screen
// that the other desktop tests use.

#include <QHash>
#include <QTest>
#include <memory>

#include "desktop/program.h"
#include "desktop/xsession.h"

using namespace desktop;

namespace {

QString describe(const XSession::Rect& rect) {
  return QStringLiteral("%1x%2 at %3,%4").arg(rect.width).arg(rect.height).arg(rect.x).arg(rect.y);
}

// What sticks out of the work area, or nothing.
QString outside(const XSession& session, XWindow window, const QString& what) {
  const XSession::Rect frame = session.frameGeometry(window);
  const XSession::Rect area = session.workArea();
  const bool inside = frame.x >= area.x && frame.y >= area.y &&
                      frame.x + frame.width <= area.x + area.width &&
                      frame.y + frame.height <= area.y + area.height;
  if (inside) return {};
  return QStringLiteral("%1: %2 is not inside the work area %3")
      .arg(what, describe(frame), describe(area));
}

// A message box of the program on the screen: a dialog of one of its windows.
std::optional<WindowInfo> dialogOf(const Program& program) {
  for (const WindowInfo& window : program.windows())
    if (window.transient && !window.overrideRedirect) return window;
  return std::nullopt;
}

}  // namespace

class ScreenFit : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<XSession> session;
  std::unique_ptr<Program> program;
  QStringList faults;
  // Client sizes of the windows on the screen of the other desktop tests.
  QHash<QString, QSize> designSizes;
  enum class Sizes { record, compare, ignore };
  Sizes sizes = Sizes::ignore;

  // sameText: the window shows the same whatever the run drew, so its size can be compared.
  void check(const WindowInfo& window, const QString& what, bool sameText = true) {
    session->windowManagerRoundTrip();
    if (const QString fault = outside(*session, window.id, what); !fault.isEmpty()) faults << fault;
    const XSession::Rect client = session->geometry(window.id);
    const QSize size(client.width, client.height);
    if (sizes == Sizes::record) designSizes.insert(what, size);
    if (sizes == Sizes::compare && sameText && designSizes.value(what) != size)
      faults << QStringLiteral("%1: %2x%3 where the design has %4x%5")
                    .arg(what)
                    .arg(size.width())
                    .arg(size.height())
                    .arg(designSizes.value(what).width())
                    .arg(designSizes.value(what).height());
  }

  // Opens the window by the key, checks it, then does the steps in it.
  WindowInfo open(const QString& key, const QString& title, const QString& what) {
    program->pressByKey(key);
    const std::optional<WindowInfo> window = program->waitForWindow(title);
    if (!window) throw std::runtime_error(qPrintable(what + QStringLiteral(" did not open")));
    program->focus(*window);
    check(*window, what);
    return *window;
  }

  // Presses the key that shows a message box, checks the box and closes it.
  void checkMessageBox(const QString& key, const QString& what, bool sameText = true) {
    program->pressByKey(key);
    std::optional<WindowInfo> box;
    session->waitUntil([&] { return (box = dialogOf(*program)).has_value(); });
    if (!box) {
      faults << what + QStringLiteral(": no message box");
      return;
    }
    program->focus(*box);
    check(*box, what, sameText);
    session->key(QStringLiteral("Return"));
    session->waitUntil([&] { return !dialogOf(*program); });
  }

 private slots:
  void initTestCase() {
    if (const QString missing = XSession::missingTools(); !missing.isEmpty())
      QSKIP(qPrintable(missing));
  }

  void everyWindowOpensInsideTheScreen_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<int>("sizesToo");
    QTest::newRow("1280x1024 at 1, the design") << 1280 << 1024 << "1" << int(Sizes::record);
    QTest::newRow("1920x1080 at 1") << 1920 << 1080 << "1" << int(Sizes::compare);
    QTest::newRow("1366x768 at 1.5") << 1366 << 768 << "1.5" << int(Sizes::ignore);
    QTest::newRow("1280x800 at 2") << 1280 << 800 << "2" << int(Sizes::ignore);
  }

  void everyWindowOpensInsideTheScreen() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, scale);
    QFETCH(int, sizesToo);
    sizes = static_cast<Sizes>(sizesToo);
    faults.clear();
    session = std::make_unique<XSession>(width, height);
    QProcessEnvironment environment = session->programEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    program = std::make_unique<Program>(*session, environment);

    check(*program->window(titles::chooser), QStringLiteral("chooser"));
    session->key(QStringLiteral("alt+h"));
    QVERIFY(session->waitUntil([&] { return program->menuCount() > 0; }));
    session->key(QStringLiteral("a"));
    const std::optional<WindowInfo> about = program->waitForWindow(titles::about);
    QVERIFY(about);
    check(*about, QStringLiteral("About"));
    // The book, one Tab away from OK, shows the long information text.
    session->key(QStringLiteral("Tab"));
    checkMessageBox(QStringLiteral("space"), QStringLiteral("About's information"));
    program->pressByKey(QStringLiteral("alt+o"));
    QVERIFY(program->waitUntilGone(titles::about));

    open(QStringLiteral("alt+1"), titles::exercise(1), QStringLiteral("exercise 1"));
    program->pressByKey(QStringLiteral("alt+s"));
    // How the form of the noun drawn is built: a text of its own each time.
    checkMessageBox(QStringLiteral("alt+w"), QStringLiteral("How is it built?"), false);
    checkMessageBox(QStringLiteral("alt+h"), QStringLiteral("Help of exercise 1"));
    program->pressByKey(QStringLiteral("alt+e"));
    open(QStringLiteral("alt+2"), titles::exercise(2), QStringLiteral("exercise 2"));
    checkMessageBox(QStringLiteral("alt+h"), QStringLiteral("Help of exercise 2"));
    program->pressByKey(QStringLiteral("alt+e"));
    open(QStringLiteral("alt+3"), titles::exercise(3), QStringLiteral("exercise 3"));
    program->pressByKey(QStringLiteral("alt+e"));
    open(QStringLiteral("alt+4"), titles::exercise(4), QStringLiteral("exercise 4"));
    program->pressByKey(QStringLiteral("alt+e"));
    QVERIFY(program->waitForWindow(titles::chooser));

    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    QCOMPARE(program->sanitizerReport(), QString());
  }

  void cleanup() {
    program.reset();
    session.reset();
  }
};

QTEST_GUILESS_MAIN(ScreenFit)
#include "tst_screenfit.moc"
