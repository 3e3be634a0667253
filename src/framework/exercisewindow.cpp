#include "framework/exercisewindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "framework/feedbacktexts.h"
#include "shell/common.h"
#include "ui/clickguard.h"
#include "ui/guard.h"
#include "ui/msgbox.h"
#include "ui/speech.h"
#include "ui/topmost.h"

namespace framework {

namespace {

bool isEnter(const QKeyEvent* event) {
  const bool enterKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  return enterKey && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

const QString helpSecondParagraph = QStringLiteral(
    "If you want to see how to type the special Hungarian characters (á, é etc.) on an English "
    "keyboard, click the \"Char\" button. If you want that information to desappear, click again.");

}  // namespace

const QString oneGapHelp = QStringLiteral(
    "Click the \"Start\" button and put your solution in the gap. Then press the \"Enter\" key. "
    "Go on.");

ExerciseWindow::ExerciseWindow(bool closableByFrame)
    : closable(closableByFrame),
      menuBar(new QMenuBar(this)),
      mnuOptions(menuBar->addMenu(QStringLiteral("&Options"))),
      mnuOntop(mnuOptions->addAction(QStringLiteral("On&Top"))),
      mnuSpeak(mnuOptions->addAction(QStringLiteral("&Speak Hungarian"))),
      bodyLayout(new QVBoxLayout) {
  setModal(false);
  Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
  if (closable) flags |= Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint;
  setWindowFlags(flags);
  menuBar->setObjectName(QStringLiteral("menuBar"));
  mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
  mnuOntop->setObjectName(QStringLiteral("mnuOntop"));
  mnuOntop->setCheckable(true);
  mnuOntop->setChecked(false);
  // The command flips the mark itself; the toolkit's own toggle is undone first.
  connect(mnuOntop, &QAction::triggered, this, [this] {
    ui::guarded([this] {
      mnuOntop->setChecked(!mnuOntop->isChecked());
      onTop();
    });
  });
  connectSpeakItem();
  auto* root = new QVBoxLayout(this);
  root->setMenuBar(menuBar);
  root->addLayout(bodyLayout);
  // F10 opens the first menu, as on most desktops; it reaches "&Options" whatever its Alt key does.
  auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
  connect(menuKey, &QShortcut::activated, this,
          [this] { menuBar->setActiveAction(mnuOptions->menuAction()); });
}

void ExerciseWindow::connectSpeakItem() {
  // One switch serves every window: the item shows it and sets it.
  ui::SpeechSwitch& speech = ui::SpeechSwitch::instance();
  mnuSpeak->setObjectName(QStringLiteral("mnuSpeak"));
  mnuSpeak->setCheckable(true);
  mnuSpeak->setChecked(speech.isOn());
  connect(mnuSpeak, &QAction::toggled, this,
          [](bool on) { ui::guarded([on] { ui::SpeechSwitch::instance().setOn(on); }); });
  connect(&speech, &ui::SpeechSwitch::switched, mnuSpeak, &QAction::setChecked);
}

void ExerciseWindow::openingSteps(const QString& titleSuffix) {
  adjustSize();
  common::centerform(this);
  onTop();
  setWindowTitle(common::apptitle + titleSuffix);
  ui::ignoreSecondClickOfOpening(this);
}

void ExerciseWindow::onTop() {
  const bool on = !mnuOntop->isChecked();
  ui::setTopmost(this, on);
  mnuOntop->setChecked(on);
}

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
  ui::msgbox(firstParagraph + QStringLiteral("\r\n\r\n") + helpSecondParagraph, ui::Information,
             common::apptitle);
}

void ExerciseWindow::exitCommand() {
  if (!ui::Windows::isLoaded(this)) return;
  ui::Windows::show(QStringLiteral("alap"));
  ui::Windows::unload(this);
}

void ExerciseWindow::solutionCommand(const QString& solution, ui::MsgStyle style,
                                     QWidget* focusAfter, const QStringList& alsoRight) {
  ui::speak(solution);
  QString prompt = QStringLiteral("The correct solution is: ") + solution;
  if (!alsoRight.isEmpty()) prompt += u'\n' + feedback::alsoRightLine(alsoRight);
  ui::msgbox(prompt, style, common::apptitle);
  if (focusAfter) focusAfter->setFocus();
}

void ExerciseWindow::wrongAnswerMessage() {
  ui::beep();
  ui::msgbox(common::msgwrong, ui::Exclamation, common::apptitle);
}

void ExerciseWindow::preferToOptionsMenu(QPushButton* command) {
  menuRival = command;
  menuBar->installEventFilter(this);
  command->installEventFilter(this);
}

void ExerciseWindow::setStartButton(QPushButton* start) {
  startButton = start;
  start->installEventFilter(this);
}

bool ExerciseWindow::defaultButtonEnabled() const {
  const auto buttons = findChildren<QPushButton*>();
  return std::any_of(buttons.begin(), buttons.end(), [](const QPushButton* button) {
    return button->isDefault() && button->isVisible() && button->isEnabled();
  });
}

bool ExerciseWindow::eventFilter(QObject* watched, QEvent* event) {
  // The window draws the focus only after keyboard use; the focus that the program gives to Start
  // must show too, since Enter then presses it.
  if (watched == startButton && event->type() == QEvent::FocusIn)
    setAttribute(Qt::WA_KeyboardFocusChange);
  // Enter on Start presses it while the default button is out of use; otherwise Enter goes on to
  // the window, which presses the default button.
  if (watched == startButton && event->type() == QEvent::KeyPress &&
      isEnter(static_cast<QKeyEvent*>(event)) && startButton->isEnabled() &&
      !defaultButtonEnabled()) {
    startButton->click();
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

void ExerciseWindow::reject() {}

void ExerciseWindow::closeEvent(QCloseEvent* event) {
  if (closable) {
    event->accept();
    ui::stopSpeech();
  } else {
    event->ignore();
  }
}

void ExerciseWindow::unloading() {
  ui::stopSpeech();
}

void defineWindow(const QString& name, std::function<ExerciseWindow*()> make,
                  const WindowHook& hook) {
  ui::Windows::define(name, [make = std::move(make), hook] {
    ExerciseWindow* window = make();
    if (hook) hook(*window);
    return window;
  });
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  button->setAutoDefault(false);
  return button;
}

}  // namespace framework
