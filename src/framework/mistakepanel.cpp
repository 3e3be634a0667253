/*
 * Shows the mistakes of a finished run with commands to copy them, to practise the questions again
 * and to practise the missed rules. The rule buttons are a fixed set that offerRulePractice()
 * makes once; showRules() fills the first of them from the rules on offer and hides the rest. A
 * window therefore has to call offerRulePractice() before showLog(), or the rules passed there are
 * dropped. Both showLog() and clearAndHide() set the list before they call showRules(), which
 * reads the list to choose its note.
 */
#include "framework/mistakepanel.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/exercisewindow.h"
#include "framework/mistakelog.h"
#include "ui/guard.h"
#include "ui/widgetstyle.h"

namespace framework {

namespace {

// Rule commands in one row; more go to the next.
constexpr int rulesPerRow = 4;

constexpr QLatin1StringView emptyListText(
    "The questions you miss in a run are listed here when it ends.");
constexpr QLatin1StringView emptyRulesText(
    "The rules that your mistakes miss are offered here, to practise on new "
    "questions.");
constexpr QLatin1StringView noRuleText("Your mistakes named no rule to practise.");

QString caption(const MistakePanel::RuleOffer& offer) {
  return QStringLiteral("%1: %2").arg(offer.label).arg(offer.count);
}

}  // namespace

MistakePanel::MistakePanel(QWidget* parent)
    : QWidget(parent),
      heading(new QLabel(QStringLiteral("Your &mistakes:"), this)),
      list(new QPlainTextEdit(this)),
      copy(makeButton(this, "copyMistakesButton", QStringLiteral("Cop&y"))),
      practise(makeButton(this, "practiseButton", QStringLiteral("Practise these &again"))),
      layout(new QGridLayout(this)) {
  setObjectName(QStringLiteral("mistakePanel"));
  heading->setObjectName(QStringLiteral("mistakeHeading"));
  heading->setBuddy(list);
  heading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  list->setObjectName(QStringLiteral("mistakeList"));
  list->setAccessibleName(QStringLiteral("Your mistakes"));
  list->setReadOnly(true);
  list->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Each mistake reads whole: long lines wrap, and only the lines scroll.
  list->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // With wrapping on, no line runs past the width, so a sideways bar would only take height from
  // the list.
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab moves on to the next control, so keyboard users do not get held in the box.
  list->setTabChangesFocus(true);
  setVisibleLines(3);
  copy->setAccessibleDescription(QStringLiteral("Copies the list of mistakes"));

  auto* commands = new QVBoxLayout;
  commands->setContentsMargins(0, 0, 0, 0);
  commands->addWidget(copy);
  commands->addWidget(practise);
  commands->addStretch(1);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(heading, 0, 0);
  layout->addWidget(list, 0, 1);
  layout->addLayout(commands, 0, 2);
  layout->setColumnStretch(1, 1);

  ui::connectGuarded(
      copy, &QPushButton::clicked, this,
      [this] { QGuiApplication::clipboard()->setText(copiedText()); }, "MistakePanel copy");
  ui::connectGuarded(
      practise, &QPushButton::clicked, this, [this] { emit practiseRequested(); },
      "MistakePanel practise");
  // A new panel starts in the same state as after a run without mistakes; keptInView is still
  // false here, so it is hidden.
  clearAndHide();
}

// Once the flag is set, clearAndHide() empties the panel but leaves it visible, and the
// placeholder shows for as long as the list has no text. The call also drops a list already on
// show.
void MistakePanel::keepInView() {
  keptInView = true;
  list->setPlaceholderText(emptyListText);
  clearAndHide();
}

// The height is fixed from the font in use at the time of the call: 3 lines with a spacing of 16
// and a frame of 1 give 48 + 2 + 8 = 58 pixels.
void MistakePanel::setVisibleLines(int lines) {
  list->setFixedHeight(list->fontMetrics().lineSpacing() * lines + 2 * list->frameWidth() + 8);
}

// Works once: a second call, or one without labels, changes nothing, so the first set of labels
// decides how many rules can ever be shown.
void MistakePanel::offerRulePractice(const QStringList& labels) {
  if (ruleHeading || labels.isEmpty()) return;
  ruleHeading = new QLabel(QStringLiteral("Rules missed:"), this);
  ruleHeading->setObjectName(QStringLiteral("ruleHeading"));
  ruleHeading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* area = new QGridLayout;
  area->setContentsMargins(0, 0, 0, 0);
  noRule = new QLabel(this);
  noRule->setObjectName(QStringLiteral("noRuleLine"));
  noRule->setWordWrap(true);
  int widest = 0;
  for (qsizetype i = 0; i < labels.size(); ++i) {
    // The count 99 stands in for the widest two-digit number, so that sizeHint() measures the
    // longest caption the button is meant to hold, such as "Stem: 99".
    auto* slot = makeButton(this, "ruleButton", caption({0, labels.at(i), 99}));
    slot->setObjectName(QStringLiteral("ruleButton%1").arg(i));
    slot->setAccessibleDescription(QStringLiteral("Practises this rule on new questions"));
    widest = std::max(widest, slot->sizeHint().width());
    ui::keepPlaceWhenHidden(slot);
    const int place = static_cast<int>(i);
    // Fills row by row: with four to a row, place 5 lands in row 1, column 1.
    area->addWidget(slot, place / rulesPerRow, place % rulesPerRow);
    ruleSlots.push_back(slot);
    // The click carries the button's place and not a rule number, because the rule behind a place
    // changes with each log; it is looked up in offered at the moment of the click.
    ui::connectGuarded(
        slot, &QPushButton::clicked, this,
        [this, place] {
          if (static_cast<std::size_t>(place) < offered.size())
            emit rulePractiseRequested(offered.at(static_cast<std::size_t>(place)).rule);
        },
        "MistakePanel rule practice");
  }
  // Needs a loop of its own, since the widest caption is known only after every button has been
  // measured.
  for (QPushButton* slot : ruleSlots) slot->setMinimumWidth(widest);
  // The note lies over the first row of buttons; showRules() shows it only when no rule is on
  // offer, so the two never appear together.
  area->addWidget(noRule, 0, 0, 1, rulesPerRow);
  layout->addWidget(ruleHeading, 1, 0);
  layout->addLayout(area, 1, 1, 1, 2);
  // Clears the measuring captions and hides the buttons until a log brings rules.
  showRules({});
}

std::vector<QPushButton*> MistakePanel::ruleButtons() const {
  return {ruleSlots.begin(), ruleSlots.begin() + static_cast<std::ptrdiff_t>(
                                                     std::min(offered.size(), ruleSlots.size()))};
}

// Rules beyond the number of buttons are cut off: with five rules and four buttons, the first four
// are kept. offered thus never outgrows ruleSlots, and place i in one matches place i in the
// other.
void MistakePanel::showRules(const std::vector<RuleOffer>& rules) {
  offered.assign(rules.begin(), rules.begin() + static_cast<std::ptrdiff_t>(
                                                    std::min(rules.size(), ruleSlots.size())));
  for (std::size_t i = 0; i < ruleSlots.size(); ++i) {
    QPushButton* slot = ruleSlots.at(i);
    slot->setText(i < offered.size() ? caption(offered.at(i)) : QString());
    slot->setVisible(i < offered.size());
  }
  // The note exists only after offerRulePractice().
  if (!noRule) return;
  // An empty list means there are no mistakes to show, so the note says what will come; otherwise
  // there were mistakes but none named a rule.
  noRule->setText(list->toPlainText().isEmpty() ? emptyRulesText : noRuleText);
  noRule->setVisible(offered.empty());
}

void MistakePanel::setCommandsEnabled(bool enabled) {
  copy->setEnabled(enabled);
  practise->setEnabled(enabled);
}

void MistakePanel::showLog(const MistakeLog& log, const std::vector<RuleOffer>& rules) {
  if (log.isEmpty()) {
    clearAndHide();
    return;
  }
  list->setPlainText(log.text());
  showRules(rules);
  setCommandsEnabled(true);
  show();
}

void MistakePanel::clearAndHide() {
  list->clear();
  showRules({});
  setCommandsEnabled(false);
  setVisible(keptInView);
}

// The rules follow the list after a blank line, captioned as on their buttons: "Rules missed:
// Stem: 2, Linking vowel: 1".
QString MistakePanel::copiedText() const {
  QString text = list->toPlainText();
  if (offered.empty()) return text;
  QStringList rules;
  for (const RuleOffer& offer : offered) rules << caption(offer);
  return text + QStringLiteral("\n\nRules missed: ") + rules.join(QStringLiteral(", "));
}

}  // namespace framework
