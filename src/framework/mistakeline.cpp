#include "framework/mistakeline.h"

#include <QAccessible>

#include "framework/feedbacktexts.h"
#include "framework/slips.h"

namespace framework {

namespace {

constexpr QLatin1StringView lineName("What went wrong");

PhraseMistakeNamer& installedNamer() {
  static PhraseMistakeNamer namer;
  return namer;
}

}  // namespace

MistakeLine::MistakeLine(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("mistakeLine"));
  setWordWrap(true);
  setTextFormat(Qt::PlainText);
  setAccessibleName(lineName);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x00));
  setPalette(palette);
}

void MistakeLine::say(const QString& sentence) {
  if (sentence == text()) return;
  setText(sentence);
  setAccessibleName(sentence.isEmpty() ? lineName : lineName + QStringLiteral(": ") + sentence);
  setAccessibleDescription(sentence);
  if (!sentence.isEmpty() && QAccessible::isActive()) {
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
  }
}

void setPhraseMistakeNamer(PhraseMistakeNamer namer) {
  installedNamer() = std::move(namer);
}

QString namePhraseMistake(const QStringList& accepted, const QString& answer) {
  if (installedNamer()) return installedNamer()(accepted, answer);
  const std::optional<Slip> slip = surfaceSlip(answer, accepted);
  return slip ? feedback::slipLine(*slip) : QString();
}

}  // namespace framework
