#include "ui/describedby.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace ui {

namespace {

// The text that the line shows, or nothing while it is hidden.
QString shownText(const QLabel* line) {
  if (!line || !line->isVisibleTo(line->window())) return {};
  return line->text().trimmed();
}

}  // namespace

DescribedBy::DescribedBy(QList<QWidget*> described, QList<QLabel*> telling, QObject* parent)
    : QObject(parent) {
  for (QWidget* control : described)
    if (control) controls.append(Control{control, {}});
  for (QLabel* line : telling)
    if (line) lines.append(Line{line, shownText(line), false});
  // Every focus arrival and every release of a key or a mouse button of the program passes here.
  qApp->installEventFilter(this);
}

void DescribedBy::announceChangesOf(QLabel* line) {
  for (Line& known : lines)
    if (known.label == line) known.announced = true;
}

QString DescribedBy::note() const {
  QStringList shown;
  for (const Line& line : lines) {
    const QString text = shownText(line.label);
    if (!text.isEmpty()) shown << text;
  }
  return shown.join(u'\n');
}

void DescribedBy::refresh() {
  const QString now = note();
  for (Control& control : controls) describe(control, now);
  for (Line& line : lines) {
    const QString text = shownText(line.label);
    const bool changed = text != line.shown;
    line.shown = text;
    if (changed && line.announced && !text.isEmpty() && QAccessible::isActive()) {
      QAccessibleEvent alert(line.label.data(), QAccessible::Alert);
      QAccessible::updateAccessibility(&alert);
    }
  }
}

void DescribedBy::describe(Control& control, const QString& note) {
  QWidget* widget = control.widget;
  if (!widget) return;
  // The control's own description is what follows the note given before, or all of it when the
  // window has set a new one since.
  QString own = widget->accessibleDescription();
  if (!control.noteGiven.isEmpty() && own.startsWith(control.noteGiven)) {
    own = own.sliced(control.noteGiven.size());
    if (own.startsWith(u'\n')) own.remove(0, 1);
  }
  QStringList parts;
  if (!note.isEmpty()) parts << note;
  if (!own.isEmpty()) parts << own;
  widget->setAccessibleDescription(parts.join(u'\n'));
  control.noteGiven = note;
}

void DescribedBy::refreshSoon() {
  if (refreshPending) return;
  refreshPending = true;
  QTimer::singleShot(0, this, [this] {
    refreshPending = false;
    refresh();
  });
}

bool DescribedBy::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn:
      // The toolkit tells the screen reader of the focus after this event has been delivered.
      if (std::any_of(controls.cbegin(), controls.cend(),
                      [watched](const Control& control) { return control.widget == watched; }))
        refresh();
      break;
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
      // The command of that key or button has run by the time the refresh comes.
      refreshSoon();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace ui
