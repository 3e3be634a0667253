#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <stdexcept>

#include "ui/guard.h"

namespace {

// Set in the environment of the child run: it runs two failing routines and ends.
constexpr char childVariable[] = "ZUMBO_GUARD_CHILD";

// The program as shipped, while it lives: the switch that turns a contained failure into an
// abort, which the environment of the tests sets, is taken out of this process's environment.
class AsShipped {
 public:
  AsShipped()
      : saved(qgetenv(ui::abortOnContainedFaultVariable)),
        wasSet(qEnvironmentVariableIsSet(ui::abortOnContainedFaultVariable)) {
    qunsetenv(ui::abortOnContainedFaultVariable);
  }
  ~AsShipped() {
    if (wasSet) qputenv(ui::abortOnContainedFaultVariable, saved);
  }
  AsShipped(const AsShipped&) = delete;
  AsShipped& operator=(const AsShipped&) = delete;

 private:
  QByteArray saved;
  bool wasSet;
};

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

// The guard around event routines: a failure ends the routine and is logged with the routine's
// name; the program as shipped goes on, and the environment of the tests makes it abort instead.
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
    QFETCH(bool, standardException);
    QFETCH(QString, logged);
    const AsShipped shipped;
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
    const AsShipped shipped;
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

  // The test itself, run again as a child that fails twice inside a guard, with the switch
  // taken out of its environment or set.
  void faultInAChildRun_data() {
    QTest::addColumn<QString>("abortSwitch");
    QTest::addColumn<bool>("aborts");
    QTest::newRow("as shipped: no switch") << QString() << false;
    QTest::newRow("switch 0") << QStringLiteral("0") << false;
    QTest::newRow("test build: switch 1") << QStringLiteral("1") << true;
  }

  void faultInAChildRun() {
    QFETCH(QString, abortSwitch);
    QFETCH(bool, aborts);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(childVariable), QStringLiteral("1"));
    environment.remove(QLatin1String(ui::abortOnContainedFaultVariable));
    if (!abortSwitch.isNull())
      environment.insert(QLatin1String(ui::abortOnContainedFaultVariable), abortSwitch);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    QVERIFY2(errors.contains(QStringLiteral("Contained fault in the first routine: child fault")),
             qPrintable(errors));
    if (aborts) {
      QCOMPARE(child.exitStatus(), QProcess::CrashExit);
      QVERIFY2(!errors.contains(QStringLiteral("second routine")), qPrintable(errors));
      QCOMPARE(output, QString());
    } else {
      QCOMPARE(child.exitStatus(), QProcess::NormalExit);
      QCOMPARE(child.exitCode(), 0);
      QVERIFY2(errors.contains(QStringLiteral("Contained fault in the second routine: 42")),
               qPrintable(errors));
      QCOMPARE(output, QStringLiteral("went on\n"));
    }
  }
};

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsSet(childVariable)) {
    ui::guarded("the first routine", [] { throw std::runtime_error("child fault"); });
    ui::guarded("the second routine", [] { throw std::out_of_range("42"); });
    std::printf("went on\n");
    return 0;
  }
  QApplication app(argc, argv);
  GuardTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_guard.moc"
