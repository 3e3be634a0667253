#include "framework/mistakeline.h"

#include <QAccessible>
#include <algorithm>

#include "framework/feedbacktexts.h"
#include "framework/slips.h"
#include "ui/widgetstyle.h"

namespace framework {

namespace {

constexpr QLatin1StringView lineName("What went wrong");

// Dark red on white (&HBBGGRR), 11:1, whatever the colours of the window around the line.
constexpr QRgb lineText = qRgb(128, 0, 0);
constexpr QRgb lineBackground = qRgb(255, 255, 255);
// Room between the text and the edge of its white band.
constexpr int lineMargin = 3;

struct InstalledNamer {
  PhraseMistakeNamer name;
  QStringList ruleLabels;
};

InstalledNamer& installedNamer() {
  static InstalledNamer namer;
  return namer;
}

}  // namespace

MistakeLine::MistakeLine(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("mistakeLine"));
  setWordWrap(true);
  setTextFormat(Qt::PlainText);
  setAccessibleName(lineName);
  setMargin(lineMargin);
  // The line has its own colours, so it looks the same in every window; its band is filled only
  // while it says something.
  ui::setColour(this, QPalette::WindowText, lineText);
  ui::setColour(this, QPalette::Window, lineBackground);
  setAutoFillBackground(false);
}

void MistakeLine::say(const QString& sentence) {
  if (sentence == text()) return;
  setText(sentence);
  setAutoFillBackground(!sentence.isEmpty());
  setAccessibleName(sentence.isEmpty() ? lineName : lineName + QStringLiteral(": ") + sentence);
  setAccessibleDescription(sentence);
  if (!sentence.isEmpty() && QAccessible::isActive()) {
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
  }
}

void MistakeLine::keepRoomForLines(int lines) {
  roomLines = std::max(lines, 1);
  updateGeometry();
}

// As high as the label draws that many lines of text.
int MistakeLine::roomHeight() const {
  const QString lines = QStringLiteral("X\n").repeated(roomLines).chopped(1);
  const int drawn =
      fontMetrics().boundingRect(QRect(0, 0, 10000, 10000), Qt::TextWordWrap, lines).height();
  return std::max(drawn, roomLines * fontMetrics().lineSpacing()) + 2 * margin();
}

// The line is as high when empty as when it speaks, up to the lines kept.
QSize MistakeLine::sizeHint() const {
  const QSize hint = QLabel::sizeHint();
  return {hint.width(), std::max(hint.height(), roomHeight())};
}

QSize MistakeLine::minimumSizeHint() const {
  const QSize hint = QLabel::minimumSizeHint();
  return {hint.width(), std::max(hint.height(), roomHeight())};
}

int MistakeLine::heightForWidth(int width) const {
  return std::max(QLabel::heightForWidth(width), roomHeight());
}

void setPhraseMistakeNamer(PhraseMistakeNamer namer, const QStringList& ruleLabels) {
  installedNamer() = {std::move(namer), ruleLabels};
}

PhraseMistakeName namePhraseMistake(const QStringList& accepted, const QString& answer) {
  if (installedNamer().name) return installedNamer().name(accepted, answer);
  const std::optional<Slip> slip = surfaceSlip(answer, accepted);
  return {slip ? feedback::slipLine(*slip) : QString(), {}};
}

QStringList phraseRuleLabels() {
  return installedNamer().name ? installedNamer().ruleLabels : QStringList();
}

}  // namespace framework
