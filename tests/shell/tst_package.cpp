/*
 * Checks the Debian package from the outside, through the tools dpkg-deb and lintian. initTestCase
 * finds the package and fills the shared lists of dependency names and packed paths. The
 * data-driven test then searches one of the two lists for a pattern per row, and a row passes when
 * the pattern is present or absent as the row demands. The lintian test needs only the package
 * path. Everything rests on initTestCase: if it skips or fails, Qt Test runs none of the other
 * tests.
 */
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

// The Debian package that users install, as ./zumbo.sh package makes it from a Release build
// (./zumbo.sh test makes it first): what it declares and what it holds.
class PackageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void declaresAndHolds_data();
  void declaresAndHolds();
  void lintianFindsNoError();

 private:
  QString package;
  QStringList depends;
  QStringList files;
};

namespace {

// Runs a tool to its end and gives its standard output; a failure is reported with its output.
QByteArray run(const QString& program, const QStringList& arguments, int timeoutMs = 120000) {
  QProcess process;
  // Merging the channels puts the tool's error text into the same readAll, so the warning below
  // shows why it failed.
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  // A tool that cannot start, runs past the timeout, crashes or exits with a code other than 0
  // gives an empty result. initTestCase turns that into a failure by demanding non-empty lists.
  if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    qWarning().noquote() << program << arguments.join(' ') << "failed:\n" << process.readAll();
    return {};
  }
  return process.readAll();
}

// "libqt6core6 (>= 6.4.0), foo | bar" -> {"libqt6core6", "foo", "bar"}.
QStringList packageNames(const QString& dependsField) {
  QStringList names;
  // Alternatives are flattened into the same list, so a package counts as declared even when it is
  // just one side of a "|".
  for (const QString& alternative :
       dependsField.split(QRegularExpression(QStringLiteral("[,|]")))) {
    const QString name = alternative.section(QLatin1Char('('), 0, 0).trimmed();
    if (!name.isEmpty()) names << name;
  }
  return names;
}

}  // namespace

void PackageTest::initTestCase() {
  if (QStandardPaths::findExecutable(QStringLiteral("dpkg-deb")).isEmpty())
    QSKIP("dpkg-deb is missing, so the package cannot be read: install dpkg");
  const QDir folder(QStringLiteral(ZUMBO_PACKAGE_DIR));
  // The version is compiled in, so packages of other versions in the folder are not counted. Two
  // packages of this version, say for two architectures, fail the check below, as it would be
  // unclear which one to test.
  const QStringList debs =
      folder.entryList({QStringLiteral("zumbo_" ZUMBO_VERSION "_*.deb")}, QDir::Files);
  QVERIFY2(debs.size() == 1,
           qPrintable(QStringLiteral("no single zumbo " ZUMBO_VERSION " package in %1: make it "
                                     "with ./zumbo.sh package")
                          .arg(folder.path())));
  package = folder.filePath(debs.first());

  depends = packageNames(
      QString::fromUtf8(run(QStringLiteral("dpkg-deb"), {"--field", package, "Depends"})));
  const QString listing =
      QString::fromUtf8(run(QStringLiteral("dpkg-deb"), {"--contents", package}));
  // Each line ends with the path, "./usr/bin/zumbo".
  for (const QString& line : listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    files << line.section(QLatin1Char(' '), -1);
  // An empty list would let the rows that demand absence pass without having looked at anything.
  QVERIFY(!depends.isEmpty());
  QVERIFY(!files.isEmpty());
}

void PackageTest::declaresAndHolds_data() {
  QTest::addColumn<bool>("inDepends");  // otherwise among the files
  QTest::addColumn<QString>("pattern");
  QTest::addColumn<bool>("present");

  // These names are used as whole patterns: "libqt6core6" does not accept a longer name such as
  // "libqt6core6abc".
  const struct {
    const char* tag;
    const char* pattern;
  } dependencies[] = {
      {"Qt Core", "libqt6core6"},
      {"Qt Gui", "libqt6gui6"},
      {"Qt Widgets", "libqt6widgets6"},
      {"platform plugin", "qt6-qpa-plugins"},
      {"font with every Hungarian letter", "fonts-dejavu-core"},
      {"speech library", "libespeak-ng1"},
      {"speech voice data", "espeak-ng-data"},
      {"sound library", "libasound2"},
  };
  for (const auto& row : dependencies)
    QTest::newRow(row.tag) << true << QString::fromLatin1(row.pattern) << true;
  QTest::newRow("no development package") << true << QStringLiteral(".*-dev") << false;
  // The Release build: no sanitizer in the program that users run.
  QTest::newRow("no sanitizer runtime")
      << true << QStringLiteral("lib(asan|ubsan|lsan|tsan)[0-9]*") << false;

  // Paths are written as dpkg-deb lists them, with the leading "./", and are escaped below so that
  // their dots match nothing but dots.
  const struct {
    const char* tag;
    const char* path;
  } contents[] = {
      {"binary", "./usr/bin/zumbo"},
      {"launcher", "./usr/share/applications/org.example.zumbo.desktop"},
      {"metadata", "./usr/share/metainfo/org.example.zumbo.metainfo.xml"},
      {"scalable icon", "./usr/share/icons/hicolor/scalable/apps/org.example.zumbo.svg"},
      {"bitmap icon", "./usr/share/icons/hicolor/48x48/apps/org.example.zumbo.png"},
      {"copyright", "./usr/share/doc/zumbo/copyright"},
      {"changelog", "./usr/share/doc/zumbo/changelog.gz"},
      {"manual page", "./usr/share/man/man1/zumbo.1.gz"},
  };
  for (const auto& row : contents)
    QTest::newRow(row.tag) << false << QRegularExpression::escape(QLatin1String(row.path)) << true;
  // The root entry "./" passes because ".+" needs one more character, and "./usr/" is ruled out by
  // the lookahead. An entry such as "./etc/" would match and fail the row.
  QTest::newRow("nothing outside /usr") << false << QStringLiteral("\\./(?!usr/).+") << false;
}

void PackageTest::declaresAndHolds() {
  QFETCH(bool, inDepends);
  QFETCH(QString, pattern);
  QFETCH(bool, present);

  // filter() accepts a match anywhere in a string, so the pattern is anchored to cover the whole
  // name.
  const QRegularExpression whole(QRegularExpression::anchoredPattern(pattern));
  const QStringList& names = inDepends ? depends : files;
  const QStringList found = names.filter(whole);
  // A wanted name that is missing is reported with the full list searched, an unwanted one with
  // just the entries that matched.
  QVERIFY2(
      found.isEmpty() != present,
      qPrintable(QStringLiteral("%1 in: %2").arg(pattern, (present ? names : found).join(' '))));
}

void PackageTest::lintianFindsNoError() {
  if (QStandardPaths::findExecutable(QStringLiteral("lintian")).isEmpty())
    QSKIP("lintian is missing: install it (./zumbo.sh test does) to check the package");
  QProcess lintian;
  lintian.setProcessChannelMode(QProcess::MergedChannels);
  // With this option lintian's warnings leave the exit code at 0, and tags of error level make it
  // fail.
  lintian.start(QStringLiteral("lintian"),
                {QStringLiteral("--fail-on"), QStringLiteral("error"), package});
  QVERIFY(lintian.waitForFinished(300000));
  const QByteArray report = lintian.readAll();
  QVERIFY2(lintian.exitCode() == 0, report.constData());
}

QTEST_GUILESS_MAIN(PackageTest)
#include "tst_package.moc"
