/*
 * Starts the built program as a separate process and checks what a shell user would see: exit
 * code, standard output and standard error. The table-driven test covers calls that must end by
 * themselves, and compares both outputs with regular expressions that have to match the whole
 * text. The other test lets the program run on an offscreen platform, waits for a toolkit message
 * and then kills it. Both build the child's environment with shellEnvironment, so the display of
 * the machine running the test has no influence.
 */
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

// Runs the built program the way a user starts it from a shell.
class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void answersWithoutStartingWindows_data();
  void answersWithoutStartingWindows();
  void startsOnDisplayAndPassesOnToolkitMessages();
};

namespace {

// The environment of a shell with the given DISPLAY and platform plugin (unset when empty) and no
// other way to a display: no Wayland socket.
QProcessEnvironment shellEnvironment(const QString& display, const QString& platform = {}) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // An inherited value would let the program open a real window in rows that expect it to find no
  // display.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QLatin1String(name));
  // An empty argument leaves the variable unset, which is not the same as setting it to an empty
  // string.
  if (!display.isEmpty()) environment.insert(QStringLiteral("DISPLAY"), display);
  if (!platform.isEmpty()) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
  return environment;
}

bool matchesWhole(const QString& pattern, const QString& text) {
  // Anchoring rejects extra text before or after the match. An empty pattern therefore matches
  // only empty output, which is how rows demand silence.
  return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

}  // namespace

void CommandLineTest::answersWithoutStartingWindows_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("display");
  QTest::addColumn<QString>("platform");
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<QString>("out");
  QTest::addColumn<QString>("err");

  const QString noDisplayAdvice = QStringLiteral(
      "; start zumbo from a desktop session, or set DISPLAY to a running X display, e.g. "
      "DISPLAY=:0 zumbo\n");
  // Brackets and bar are escaped to be taken literally. After the first line at least one more
  // must follow, and none may be blank, since .+ needs a character.
  const QString usage = QStringLiteral("Usage: zumbo \\[--help \\| --version\\]\n(.+\n)+");
  const QString version = QStringLiteral("zumbo " ZUMBO_VERSION "\n");

  QTest::newRow("--version needs no display")
      << QStringList{"--version"} << QString() << QString() << 0 << version << QString();
  QTest::newRow("--help needs no display")
      << QStringList{"--help"} << QString() << QString() << 0 << usage << QString();
  // The toolkit option comes with a value of its own, "fusion", and --help must still be found
  // behind both.
  QTest::newRow("--help after a toolkit option")
      << QStringList{"-style", "fusion", "--help"} << QString() << QString() << 0 << usage
      << QString();
  QTest::newRow("no DISPLAY") << QStringList{} << QString() << QString() << 1 << QString()
                              << "zumbo: no graphical display was found \\(DISPLAY is not set\\)" +
                                     QRegularExpression::escape(noDisplayAdvice);
  QTest::newRow("DISPLAY with no server")
      << QStringList{} << QStringLiteral(":4711") << QString() << 1 << QString()
      << "zumbo: no graphical display was found at DISPLAY=:4711" +
             QRegularExpression::escape(noDisplayAdvice);
  // Any other failure to open the display is the toolkit's to explain, in its own words.
  QTest::newRow("an unknown platform plugin")
      << QStringList{} << QStringLiteral(":0") << QStringLiteral("nosuchplugin") << 1 << QString()
      << QStringLiteral(
             "qt\\.qpa\\.plugin: Could not find the Qt platform plugin \"nosuchplugin\" in \"\"\n"
             "This application failed to start because no Qt platform plugin could be "
             "initialized\\.[^\n]*\n\nAvailable platform plugins are: [^\n]*\n+");
}

void CommandLineTest::answersWithoutStartingWindows() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, display);
  QFETCH(QString, platform);
  QFETCH(int, exitCode);
  QFETCH(QString, out);
  QFETCH(QString, err);

  QProcess program;
  program.setProcessEnvironment(shellEnvironment(display, platform));
  program.start(QStringLiteral(ZUMBO_BINARY), arguments);
  // A program that opened a window would keep running, so reaching the 30 seconds fails the row.
  QVERIFY2(program.waitForFinished(30000), "the program did not end by itself");

  const QString standardError = QString::fromUtf8(program.readAllStandardError());
  // Checked before the exit code, which means nothing after a crash.
  QCOMPARE(program.exitStatus(), QProcess::NormalExit);
  QVERIFY2(matchesWhole(err, standardError), qPrintable(standardError));
  QVERIFY2(matchesWhole(out, QString::fromUtf8(program.readAllStandardOutput())), qPrintable(out));
  QCOMPARE(program.exitCode(), exitCode);
}

void CommandLineTest::startsOnDisplayAndPassesOnToolkitMessages() {
  // The platform plugin is loaded while the display is opened; what the toolkit logs about it
  // then must still reach standard error once the program runs.
  QProcessEnvironment environment = shellEnvironment(QString(), QStringLiteral("offscreen"));
  // Makes Qt log its plugin loading, which supplies the message to wait for.
  environment.insert(QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("1"));
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(ZUMBO_BINARY));
  QVERIFY(program.waitForStarted());

  QByteArray standardError;
  // The macro evaluates this expression again and again. Each read returns only new bytes, so they
  // are collected; the file name could arrive split over two reads.
  QTRY_VERIFY_WITH_TIMEOUT(
      (standardError += program.readAllStandardError()).contains("libqoffscreen.so"), 20000);
  // The message must come from a program that is up, not from one that logged it and ended.
  QCOMPARE(program.state(), QProcess::Running);
  program.kill();
  program.waitForFinished();
}

// The test needs an event loop but no display of its own, so it can run where none exists.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
