#include <QProcess>
#include <QTest>
#include <cstdio>
#include <stdexcept>

#include "speech/speech.h"

namespace {

// Set in the environment of the child run: it speaks through a voice that fails and ends.
constexpr char childVariable[] = "ZUMBO_SPEECH_CHILD";
constexpr char abortVariable[] = "ZUMBO_ABORT_ON_CONTAINED_FAULT";

// The child run: the voice fails on "fia" with a standard exception and on every stop with
// something else; what it does speak, and the end of the run, are printed on standard output.
int speakThroughAFailingVoice() {
  speech::Speech speech;
  speech.replaceVoice({[](const QString& text) {
                         if (text == QLatin1String("fia")) throw std::runtime_error("no voice");
                         std::printf("said %s\n", qPrintable(text));
                       },
                       [] { throw 7; }});
  speech.setOn(true);
  speech.speak(QStringLiteral("fia"));
  speech.stop();
  speech.speak(QStringLiteral("fia"));
  speech.speak(QStringLiteral("szem"));
  std::printf("went on\n");
  return 0;
}

}  // namespace

// A failure inside speech never reaches the exercise: the program as shipped logs the first one
// with the step that failed and goes on; the environment of the tests makes it abort instead.
class SpeechTest : public QObject {
  Q_OBJECT

 private slots:
  void failingVoice_data() {
    QTest::addColumn<QString>("abortSwitch");
    QTest::addColumn<bool>("aborts");
    QTest::newRow("as shipped: no switch") << QString() << false;
    QTest::newRow("switch 0") << QStringLiteral("0") << false;
    QTest::newRow("test build: switch 1") << QStringLiteral("1") << true;
  }

  void failingVoice() {
    QFETCH(QString, abortSwitch);
    QFETCH(bool, aborts);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(childVariable), QStringLiteral("1"));
    environment.remove(QLatin1String(abortVariable));
    if (!abortSwitch.isNull()) environment.insert(QLatin1String(abortVariable), abortSwitch);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    const QString logged = QStringLiteral(
        "Contained fault in speech::Speech::speak: no voice (later failures of speech are not "
        "logged)");
    QVERIFY2(errors.contains(logged), qPrintable(errors));
    QCOMPARE(errors.count(QStringLiteral("Contained fault")), 1);
    if (aborts) {
      QCOMPARE(child.exitStatus(), QProcess::CrashExit);
      QCOMPARE(output, QString());
    } else {
      QCOMPARE(child.exitStatus(), QProcess::NormalExit);
      QCOMPARE(child.exitCode(), 0);
      QCOMPARE(output, QStringLiteral("said szem\nwent on\n"));
    }
  }
};

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsSet(childVariable)) return speakThroughAFailingVoice();
  QCoreApplication app(argc, argv);
  SpeechTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_speech.moc"
