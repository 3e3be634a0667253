/*
 * Base behaviour shared by the exercise windows: a non-modal dialog with an options menu, the
 * common Help, Char and Exit commands, message boxes and speech. The constructor builds the menu
 * and an empty body layout; makeButton, makeProgressLine and buildCommonCommands supply parts to
 * fill it, and openingSteps then sizes, places and titles the window. Speech, message boxes and
 * the click guard are reached through the services passed in, so speech state is shared between
 * windows. Enter on Start and a contested Alt key pass through one event filter, which acts only
 * on buttons registered with setStartButton and preferToOptionsMenu.
 */
#include "framework/exercisewindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "framework/programtexts.h"
#include "grammar/feedbacktexts.h"
#include "speech/speech.h"
#include "ui/answerbox.h"
#include "ui/clickguard.h"
#include "ui/describedby.h"
#include "ui/guard.h"
#include "ui/messageboxes.h"
#include "ui/namedlabel.h"
#include "ui/placement.h"
#include "ui/topmost.h"
#include "ui/widgetstyle.h"

namespace framework {

namespace {

// Enter on the number pad carries KeypadModifier, so that bit is masked out before the test;
// Shift, Ctrl or Alt with Enter does not count.
bool isEnter(const QKeyEvent* event) {
  const bool enterKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  return enterKey && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// A UTF-16 literal, because the text holds accented letters; the second piece takes on the u
// prefix of the first.
constexpr QStringView helpSecondParagraph(
    u"If you want to see how to type the special Hungarian characters (á, é etc.) on an English "
    "keyboard, click the \"Char\" button. If you want that information to disappear, click again.");

}  // namespace

constexpr QLatin1StringView oneGapHelp(
    "Click the \"Start\" button and put your solution in the gap. Then press the \"Enter\" key. "
    "Go on.");

// The menu is made from the menu bar and both actions from the menu, so the class must declare
// these members in that order.
ExerciseWindow::ExerciseWindow(bool closableByFrame, const Services& services)
    : closable(closableByFrame),
      lent(services),
      menuBar(new QMenuBar(this)),
      optionsMenu(menuBar->addMenu(QStringLiteral("&Options"))),
      onTopAction(optionsMenu->addAction(QStringLiteral("On&Top"))),
      speakAction(optionsMenu->addAction(QStringLiteral("&Speak Hungarian"))),
      bodyLayout(new QVBoxLayout) {
  setModal(false);
  // CustomizeWindowHint drops the default frame buttons, so a window that is not closable gets a
  // title bar without close or minimize.
  Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
  if (closable) flags |= Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint;
  setWindowFlags(flags);
  menuBar->setObjectName(QStringLiteral("menuBar"));
  optionsMenu->setObjectName(QStringLiteral("optionsMenu"));
  onTopAction->setObjectName(QStringLiteral("onTopItem"));
  onTopAction->setCheckable(true);
  onTopAction->setChecked(false);
  // The command flips the mark itself; the toolkit's own toggle is undone first.
  ui::connectGuarded(
      onTopAction, &QAction::triggered, this,
      [this] {
        // Example: the mark is set and the user picks the item. The toolkit clears it, this line
        // sets it again, and onTop then reads it as set and switches it off.
        onTopAction->setChecked(!onTopAction->isChecked());
        onTop();
      },
      "ExerciseWindow::onTop");
  connectSpeakItem();
  auto* root = new QVBoxLayout(this);
  root->setMenuBar(menuBar);
  // Hands the body layout, created without a parent, over to the root layout, which owns it from
  // here on.
  root->addLayout(bodyLayout);
  // F10 opens the first menu, as on most desktops; it reaches "&Options" whatever its Alt key does.
  auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
  connect(menuKey, &QShortcut::activated, this,
          [this] { menuBar->setActiveAction(optionsMenu->menuAction()); });
}

void ExerciseWindow::connectSpeakItem() {
  // One switch serves every window: the item shows it and sets it.
  speakAction->setObjectName(QStringLiteral("speakItem"));
  speakAction->setCheckable(true);
  // Set before toggled is connected, so that building a window does not itself call setOn. Later
  // the two connections cannot chase each other, since toggled is emitted only when the mark
  // really changes.
  speakAction->setChecked(lent.speech.isOn());
  ui::connectGuarded(speakAction, &QAction::toggled, &lent.speech, &speech::Speech::setOn,
                     "Speech::setOn (speak item)");
  connect(&lent.speech, &speech::Speech::switched, speakAction, &QAction::setChecked);
}

void ExerciseWindow::openingSteps(const QString& titleSuffix) {
  adjustSize();
  ui::fitOnScreen(this);
  // onTop flips the mark, which the constructor left clear, so the window opens topmost. Running
  // these steps a second time would switch that off again.
  onTop();
  setWindowTitle(framework::programTitle + titleSuffix);
  lent.clickGuard.ignoreSecondClickOfOpening(this);
}

void ExerciseWindow::onTop() {
  const bool on = !onTopAction->isChecked();
  ui::setTopmost(this, on);
  onTopAction->setChecked(on);
}

// Shows or hides the hint in turn. Focus moves to the box only when the hint appears; hiding it
// leaves the focus where it is.
void ExerciseWindow::charCommand(QLabel* hint, QWidget* focusBox) {
  if (!hint) return;
  if (hint->isVisible()) {
    hint->hide();
    return;
  }
  hint->show();
  if (focusBox && focusBox->isVisible()) focusBox->setFocus();
}

void ExerciseWindow::helpCommand(const QString& firstParagraph) {
  messageBox(firstParagraph + QStringLiteral("\r\n\r\n") + helpSecondParagraph.toString(),
             ui::MessageIcon::information, framework::programTitle);
}

// Only emits the signal; closing or replacing the window is up to whoever is connected to it.
void ExerciseWindow::exitCommand() {
  emit exitRequested();
}

ExerciseWindow::CommonCommands ExerciseWindow::buildCommonCommands(
    QWidget* parent, const CommonCommandTargets& targets) {
  const CommonCommands commands{makeButton(parent, "helpButton", QStringLiteral("&Help")),
                                makeButton(parent, "charButton", QStringLiteral("&Char")),
                                makeButton(parent, "exitButton", QStringLiteral("&Exit"))};
  ui::connectGuarded(
      commands.help, &QPushButton::clicked, this,
      [this, paragraph = targets.helpParagraph, focus = QPointer(targets.focusAfterHelp)] {
        helpCommand(paragraph);
        if (focus) focus->setFocus();
      },
      "ExerciseWindow::helpCommand");
  ui::connectGuarded(
      commands.charKey, &QPushButton::clicked, this,
      [this, hint = QPointer(targets.keyHint), box = QPointer(targets.charFocusBox)] {
        charCommand(hint, box);
      },
      "ExerciseWindow::charCommand");
  ui::connectGuarded(commands.exit, &QPushButton::clicked, this, &ExerciseWindow::exitCommand,
                     "ExerciseWindow::exitCommand");
  return commands;
}

// Speech is requested before the box is shown, and focus is set only after messageBox returns.
// Other right answers, if there are any, follow on a line of their own.
void ExerciseWindow::solutionCommand(const QString& solution, ui::MessageIcon icon,
                                     QWidget* focusAfter, const QStringList& alsoRight) {
  speak(solution);
  QString prompt = QStringLiteral("The correct solution is: ") + solution;
  if (!alsoRight.isEmpty()) prompt += u'\n' + grammar::alsoRightLine(alsoRight);
  messageBox(prompt, icon, framework::programTitle);
  if (focusAfter) focusAfter->setFocus();
}

void ExerciseWindow::wrongAnswerMessage() {
  beep();
  messageBox(framework::wrongAnswerText, ui::MessageIcon::warning, framework::programTitle);
}

// The filter goes on both the menu bar and the button because the toolkit may deliver an ambiguous
// shortcut to either one.
void ExerciseWindow::preferToOptionsMenu(QPushButton* command) {
  menuRival = command;
  menuBar->installEventFilter(this);
  command->installEventFilter(this);
}

// Collects the answer boxes that exist now, so call it after the boxes are built; later ones are
// not tied to the lines.
void ExerciseWindow::tieLinesToAnswerBoxes(QLabel* mistakeLine, QLabel* progressLine) {
  const auto boxes = findChildren<ui::AnswerBox*>();
  auto* tie = new ui::DescribedBy(QList<QWidget*>(boxes.begin(), boxes.end()),
                                  {mistakeLine, progressLine}, this);
  tie->announceChangesOf(progressLine);
}

void ExerciseWindow::setStartButton(QPushButton* start) {
  startCommand = start;
  start->installEventFilter(this);
}

// A default button that is hidden or disabled does not count, which leaves Enter free to press a
// focused Start.
bool ExerciseWindow::defaultButtonEnabled() const {
  const auto buttons = findChildren<QPushButton*>();
  return std::any_of(buttons.begin(), buttons.end(), [](const QPushButton* button) {
    return button->isDefault() && button->isVisible() && button->isEnabled();
  });
}

// Returning true consumes the event. Whatever matches none of the cases goes on to QDialog.
bool ExerciseWindow::eventFilter(QObject* watched, QEvent* event) {
  // The window draws the focus only after keyboard use; the focus that the program gives to Start
  // must show too, since Enter then presses it.
  if (watched == startCommand && event->type() == QEvent::FocusIn)
    setAttribute(Qt::WA_KeyboardFocusChange);
  // Enter on Start presses it while the default button is out of use; otherwise Enter goes on to
  // the window, which presses the default button.
  if (watched == startCommand && event->type() == QEvent::KeyPress &&
      isEnter(static_cast<QKeyEvent*>(event)) && startCommand->isEnabled() &&
      !defaultButtonEnabled()) {
    startCommand->click();
    return true;
  }
  // Two claims of one Alt key make it ambiguous: the toolkit would only move the focus to the
  // button on the first press and open the menu on the second. The button wins the key while it
  // is enabled, whichever of the two the toolkit picks.
  if (event->type() == QEvent::Shortcut && menuRival &&
      (watched == menuBar || watched == menuRival)) {
    const auto* shortcut = static_cast<QShortcutEvent*>(event);
    if (shortcut->isAmbiguous() && shortcut->key() == QKeySequence::mnemonic(menuRival->text()) &&
        menuRival->isEnabled()) {
      menuRival->animateClick();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// QDialog calls this on Escape; the empty body keeps the window open.
void ExerciseWindow::reject() {}

// Replaces QDialog's own handling, which would go through reject. A window that is not closable
// refuses every close request, including one made by calling close().
void ExerciseWindow::closeEvent(QCloseEvent* event) {
  if (closable) {
    event->accept();
    lent.speech.stop();
  } else {
    event->ignore();
  }
}

void ExerciseWindow::unloading() {
  lent.speech.stop();
}

void ExerciseWindow::speak(const QString& text) {
  lent.speech.speak(text);
}

void ExerciseWindow::messageBox(const QString& prompt, ui::MessageIcon icon,
                                const QString& title) const {
  lent.messageBoxes.show(prompt, icon, title);
}

void ExerciseWindow::beep() const {
  lent.messageBoxes.beep();
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  // Inside a dialog, push buttons otherwise become the default button on gaining focus, which
  // would take Enter away from the window's chosen default.
  button->setAutoDefault(false);
  return button;
}

QLabel* makeProgressLine(QWidget* parent, const QString& widestText) {
  QLabel* line = ui::makeLabel(parent, "progressLine");
  line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  line->setText(widestText);
  // The width is measured while the widest text is in place, and only then is the text cleared, so
  // shorter or longer progress texts do not shift the layout.
  line->setMinimumWidth(line->sizeHint().width());
  line->clear();
  ui::keepPlaceWhenHidden(line);
  line->hide();
  return line;
}

}  // namespace framework
