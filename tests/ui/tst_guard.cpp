#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "ui/guard.h"

namespace {

// Set in the environment of the child run: it runs one failing routine and ends.
constexpr char childVariable[] = "ZUMBO_GUARD_CHILD";

#ifdef ZUMBO_ABORT_ON_CONTAINED_FAULT
constexpr bool abortsOnFault = true;
#else
constexpr bool abortsOnFault = false;
#endif

// The messages logged while it lives.
class MessageLog {
 public:
  MessageLog() {
    current = this;
    previous = qInstallMessageHandler(&MessageLog::handle);
  }
  ~MessageLog() {
    qInstallMessageHandler(previous);
    current = nullptr;
  }
  MessageLog(const MessageLog&) = delete;
  MessageLog& operator=(const MessageLog&) = delete;

  QList<QPair<QtMsgType, QString>> messages;

 private:
  static void handle(QtMsgType type, const QMessageLogContext&, const QString& text) {
    current->messages.append({type, text});
  }
  static inline MessageLog* current = nullptr;
  QtMessageHandler previous = nullptr;
};

using Messages = QList<QPair<QtMsgType, QString>>;

// A sender with a signal of its own, and a receiver whose slot fails on a negative value.
class Source : public QObject {
  Q_OBJECT
 signals:
  void number(int value);
  void text(const QString& value);
};

class Sink : public QObject {
 public:
  void take(int value) {
    if (value < 0) throw std::out_of_range("negative value");
    taken.append(value);
  }
  void count() { ++calls; }
  QList<int> taken;
  int calls = 0;
};

}  // namespace

// The guard around event routines: a failure ends the routine, is logged with its place, and the
// program goes on; the sanitizer build aborts instead.
class GuardTest : public QObject {
  Q_OBJECT

 private slots:
  void failureIsLoggedAndTheProgramGoesOn_data() {
    QTest::addColumn<bool>("standardException");
    QTest::addColumn<QString>("logged");
    QTest::newRow("a standard exception")
        << true << QStringLiteral("Contained fault in the test routine: index 30 of 29");
    QTest::newRow("anything else thrown")
        << false << QStringLiteral("Contained fault in the test routine: unknown exception");
  }

  void failureIsLoggedAndTheProgramGoesOn() {
    if (abortsOnFault) QSKIP("this build aborts on a contained failure; the child run shows it");
    QFETCH(bool, standardException);
    QFETCH(QString, logged);
    MessageLog log;
    QStringList steps;
    ui::guarded("the test routine", [&] {
      steps << "before";
      if (standardException) throw std::out_of_range("index 30 of 29");
      throw 42;
    });
    steps << "after";
    QCOMPARE(steps, (QStringList{"before", "after"}));
    QCOMPARE(log.messages, (Messages{{QtCriticalMsg, logged}}));
  }

  void routineWithoutFailureLogsNothing() {
    MessageLog log;
    int runs = 0;
    ui::guarded("the test routine", [&] { ++runs; });
    QCOMPARE(runs, 1);
    QVERIFY(log.messages.isEmpty());
  }

  // The slot gets the signal's arguments when it takes them; a failing call is contained and
  // names its place, and the connection goes on serving.
  void connectedSlotRunsGuarded() {
    if (abortsOnFault) QSKIP("this build aborts on a contained failure; the child run shows it");
    Source source;
    Sink sink;
    QPushButton button;
    QString seen;
    ui::connectGuarded(&source, &Source::number, &sink, &Sink::take, "Sink::take");
    ui::connectGuarded(&source, &Source::number, &sink, &Sink::count, "Sink::count");
    ui::connectGuarded(
        &source, &Source::text, &sink, [&seen](const QString& value) { seen = value; }, "text");
    ui::connectGuarded(&button, &QPushButton::clicked, &sink, &Sink::count, "button");
    MessageLog log;
    emit source.number(3);
    emit source.number(-1);
    emit source.number(5);
    emit source.text(QStringLiteral("szem"));
    button.click();
    QCOMPARE(sink.taken, (QList<int>{3, 5}));
    QCOMPARE(sink.calls, 4);
    QCOMPARE(seen, QStringLiteral("szem"));
    QCOMPARE(log.messages,
             (Messages{{QtCriticalMsg,
                        QStringLiteral("Contained fault in Sink::take: negative value")}}));
  }

  // The program itself, run again as a child that fails once inside a guard.
  void faultInAChildRunAbortsOnlyInTheSanitizerBuild() {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(childVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
    QVERIFY2(errors.contains(QStringLiteral("Contained fault in the child routine: child fault")),
             qPrintable(errors));
    if (abortsOnFault) {
      QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    } else {
      QCOMPARE(child.exitStatus(), QProcess::NormalExit);
      QCOMPARE(child.exitCode(), 0);
    }
  }
};

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsSet(childVariable)) {
    ui::guarded("the child routine", [] { throw std::runtime_error("child fault"); });
    return 0;
  }
  QApplication app(argc, argv);
  GuardTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_guard.moc"
