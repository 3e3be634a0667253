/*
 * Drives a window with simulated mouse and key events and checks where its controls lie. A test
 * hands its window to take() first, because placesOf() measures against it; places noted before
 * and after a step then go to verifyUnmoved().
 */
#include "support/windowtest.h"

#include <QCoreApplication>
#include <QHash>
#include <QTest>
#include <iterator>

namespace testsupport {

// Letters outside the table, accented capitals among them, pass through unchanged: "nő" becomes
// "n[", but "Ő" stays "Ő".
QString keysFor(const QString& text) {
  static const QHash<QChar, QChar> keyOf{{u'á', u'\''}, {u'é', u';'}, {u'í', u'`'},
                                         {u'ó', u'='},  {u'ö', u'0'}, {u'ő', u'['},
                                         {u'ú', u']'},  {u'ü', u'-'}, {u'ű', u'\\'}};
  QString keys;
  for (const QChar letter : text) keys += keyOf.value(letter, letter);
  return keys;
}

bool WindowTest::take(QWidget* shown) {
  window = shown;
  return window && QTest::qWaitForWindowActive(window);
}

void WindowTest::click(QWidget* control) {
  QTest::mouseClick(control, Qt::LeftButton);
}

void WindowTest::type(QWidget* box, const QString& text) {
  QTest::keyClicks(box, keysFor(text));
}

// Sends each letter itself as the event's text, without the translation of keysFor().
void WindowTest::typeLetters(QWidget* box, const QString& text) {
  for (QChar letter : text)
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key(letter.toUpper().unicode()), QString(letter),
                        Qt::NoModifier);
}

void WindowTest::selectAll(QWidget* box) {
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
}

void WindowTest::pressEnter(QWidget* box) {
  QTest::keyClick(box, Qt::Key_Return);
  letQueuedRoutinesRun();
}

void WindowTest::letQueuedRoutinesRun() {
  QCoreApplication::processEvents();
}

// Delivers only the calls queued to this box; other pending events stay queued.
void WindowTest::letFocusArrive(QWidget* box) {
  // The arrival is a call queued to the box itself.
  QCoreApplication::sendPostedEvents(box, QEvent::MetaCall);
}

QString WindowTest::textOf(const QString& label) const {
  const auto* shown = child<QLabel>(label);
  return shown ? shown->text() : QStringLiteral("<no label %1>").arg(label);
}

Places WindowTest::placesOf(const QList<QWidget*>& controls) const {
  // The window is entered at the origin, so a change of its size counts but a move on the screen
  // does not.
  Places places{{QStringLiteral("window"), QRect(QPoint(), window->size())}};
  for (const QWidget* control : controls)
    places.insert(control->objectName(), QRect(control->mapTo(window, QPoint()), control->size()));
  return places;
}

Places WindowTest::placesOf(const QStringList& names) const {
  QList<QWidget*> controls;
  for (const QString& name : names) controls.append(child(name));
  return placesOf(controls);
}

// A failed check returns only from here, so the caller goes on unless it asks
// QTest::currentTestFailed().
void WindowTest::verifyUnmoved(const Places& before, const Places& now, const QString& when) {
  for (auto place = now.cbegin(); place != now.cend(); ++place) {
    QVERIFY2(place.value() == before.value(place.key()), qPrintable(place.key() + when));
    // Starting after place compares each pair once; the window is left out since it surrounds its
    // controls.
    for (auto other = std::next(place); other != now.cend(); ++other)
      if (place.key() != u"window" && other.key() != u"window")
        QVERIFY2(!place.value().intersects(other.value()),
                 qPrintable(place.key() + u' ' + other.key() + when));
  }
}

QString WindowTest::sentenceOfTwoRows(const QLabel* line) {
  const QRect textArea(0, 0, line->width() - 2 * line->margin(), 1000);
  const auto heightOf = [&](const QString& text) {
    return line->fontMetrics().boundingRect(textArea, Qt::TextWordWrap, text).height();
  };
  const QString chunk = QStringLiteral("A sentence of the mistake line. ");
  // One chunk must fit in a single row, as its height is the measure. If two chunks fit and a
  // third wraps, the result is three chunks.
  QString sentence = chunk;
  while (heightOf(sentence) <= heightOf(chunk)) sentence += chunk;
  return sentence;
}

}  // namespace testsupport
