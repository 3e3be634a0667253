// Exercise 1 on a real X server with a window manager, driven by real key presses and clicks: a
// whole run to its list of mistakes, and a double-click on its command.

#include <QMap>
#include <QTest>
#include <QThread>
#include <memory>

#include "desktop/program.h"
#include "desktop/xsession.h"

// Xlib comes after Qt, whose names its macros would change; only the clipboard reader uses it.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

using namespace desktop;

namespace {

// The text that the program holds on the clipboard, asked for as another program asks; empty when
// it holds none or does not answer.
QString clipboardText(const QString& displayName) {
  Display* x = XOpenDisplay(displayName.toLatin1().constData());
  if (!x) return {};
  const XWindow asker = XCreateSimpleWindow(x, XDefaultRootWindow(x), 0, 0, 1, 1, 0, 0, 0);
  const Atom clipboard = XInternAtom(x, "CLIPBOARD", False);
  const Atom utf8 = XInternAtom(x, "UTF8_STRING", False);
  const Atom target = XInternAtom(x, "ZUMBO_TEST_CLIPBOARD", False);
  XConvertSelection(x, clipboard, utf8, target, asker, CurrentTime);
  XFlush(x);
  QString text;
  XEvent event{};
  for (int wait = 0; wait < 200; ++wait) {
    if (XCheckTypedWindowEvent(x, asker, SelectionNotify, &event)) {
      if (event.xselection.property == target) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(x, asker, target, 0, 65536, False, AnyPropertyType, &type, &format,
                               &count, &remaining, &data) == Success &&
            data)
          text =
              QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
        if (data) XFree(data);
      }
      break;
    }
    QThread::msleep(10);
  }
  XDestroyWindow(x, asker);
  XCloseDisplay(x);
  return text;
}

}  // namespace

#undef None
#undef Bool
#undef Status
#undef Success
#undef True
#undef False

namespace {

// The forms of 1a (my ..., several things) of the nouns of the standard variant, as a grammar book
// gives them.
const QMap<QString, QString> myThings{
    {"bútor", "bútoraim"},
    {"ablak", "ablakaim"},
    {"lakás", "lakásaim"},
    {"dolog", "dolgaim"},
    {"kulcs", "kulcsaim"},
    {"foglalkozás", "foglalkozásaim"},
    {"garázs", "garázsaim"},
    {"tanár", "tanáraim"},
    {"város", "városaim"},
    {"család", "családjaim"},
    {"program", "programjaim"},
    {"telefon", "telefonjaim"},
    {"barát", "barátaim"},
    {"bank", "bankjaim"},
    {"kabát", "kabátjaim"},
    {"bolt", "boltjaim"},
    {"ház", "házaim"},
    {"ágy", "ágyaim"},
    {"gyár", "gyáraim"},
    {"erkély", "erkélyeim"},
    {"gáztűzhely", "gáztűzhelyeim"},
    {"vendég", "vendégeim"},
    {"cím", "címeim"},
    {"hűtőszekrény", "hűtőszekrényeim"},
    {"gyógyszer", "gyógyszereim"},
    {"egyetem", "egyetemeim"},
    {"épület", "épületeim"},
    {"kert", "kertjeim"},
    {"ebéd", "ebédjeim"},
    {"tükör", "tükreim"},
    {"televízió", "televízióim"},
    {"ajtó", "ajtóim"},
    {"autó", "autóim"},
    {"igazgató", "igazgatóim"},
    {"kiadó", "kiadóim"},
    {"rendelő", "rendelőim"},
    {"lépcső", "lépcsőim"},
    {"ebédlő", "ebédlőim"},
    {"barátnő", "barátnőim"},
    {"tanárnő", "tanárnőim"},
    {"bicikli", "biciklijeim"},
    {"szálloda", "szállodáim"},
    {"óra", "óráim"},
    {"előszoba", "előszobáim"},
    {"iskola", "iskoláim"},
    {"utca", "utcáim"},
};

// The English keys that the answer box turns into the Hungarian letters.
QString keysFor(const QString& form) {
  static const QMap<QChar, QChar> keys{{u'á', u'\''}, {u'é', u';'}, {u'í', u'`'},
                                       {u'ó', u'='},  {u'ö', u'0'}, {u'ő', u'['},
                                       {u'ú', u']'},  {u'ü', u'-'}, {u'ű', u'\\'}};
  QString typed;
  for (const QChar letter : form) typed += keys.value(letter, letter);
  return typed;
}

}  // namespace

class PossessiveDesktop : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<XSession> session;
  std::unique_ptr<Program> current;

  // What the answer box holds, through the clipboard.
  QString answerBoxText(Program& program) {
    session->key(QStringLiteral("ctrl+a"));
    session->key(QStringLiteral("ctrl+c"));
    program.settle();
    return clipboardText(session->displayName()).trimmed();
  }

  // Answers the question on screen right; false when the noun is none of the run.
  bool answerRight(Program& program, const QString& noun) {
    if (!myThings.contains(noun)) return false;
    session->key(QStringLiteral("ctrl+a"));
    session->type(keysFor(myThings.value(noun)));
    session->key(QStringLiteral("Return"));
    program.settle();
    return true;
  }

 private slots:
  void initTestCase() {
    if (const QString missing = XSession::missingTools(); !missing.isEmpty())
      QSKIP(qPrintable(missing));
    session = std::make_unique<XSession>();
  }

  // A run of 1a with one mistake ends with its list; a double-click on "Practise these again"
  // starts the practise run, and its second click lands on no other control: the window keeps its
  // size, the practise run asks the missed noun, and answered right it ends.
  void doubleClickOnPractiseTheseAgain() {
    current = std::make_unique<Program>(*session);
    Program& program = *current;
    session->key(QStringLiteral("alt+1"));
    const std::optional<WindowInfo> window = program.waitForWindow(titles::exercise(1));
    QVERIFY(window);
    QVERIFY(program.focus(*window));
    // The "1a" command opens the row of sub-exercises at the bottom left of the window.
    XSession::Rect area = session->geometry(window->id);
    session->click(window->id, 35, area.height - 57);
    program.settle();
    program.pressByKey(QStringLiteral("alt+s"));

    const QString missed = answerBoxText(program);
    QVERIFY2(myThings.contains(missed), qPrintable(missed + ": the run is not that of 1a"));
    session->type(QStringLiteral("x"));
    session->key(QStringLiteral("Return"));
    QVERIFY(program.answerMessageBox());
    QVERIFY(answerRight(program, missed));
    // 46 nouns right at the first try, the missed one among them again.
    for (int answered = 0; answered < 46; ++answered) {
      QCOMPARE(program.messageBoxCount(), 0);
      const QString noun = answerBoxText(program);
      QVERIFY2(answerRight(program, noun), qPrintable(noun + ": the run is not that of 1a"));
    }
    QVERIFY2(program.answerMessageBox(), "the run did not end");
    program.settle();

    area = session->geometry(window->id);
    // "Practise these again" stands at the right of the list of mistakes.
    session->click(window->id, area.width - 81, area.height - 253, 2);
    QThread::msleep(500);
    program.settle();
    const XSession::Rect after = session->geometry(window->id);
    QCOMPARE(after.width, area.width);
    QCOMPARE(after.height, area.height);
    QCOMPARE(program.messageBoxCount(), 0);
    // The practise run asks the missed noun; Plus would have ended the run and emptied the box.
    QCOMPARE(answerBoxText(program), missed);
    QVERIFY(answerRight(program, missed));
    QVERIFY2(program.answerMessageBox(), "the practise run of one question did not end");
  }

  void cleanup() {
    if (current) QCOMPARE(current->sanitizerReport(), QString());
    current.reset();
  }

  void cleanupTestCase() { session.reset(); }
};

QTEST_GUILESS_MAIN(PossessiveDesktop)
#include "tst_possessivedesktop.moc"
