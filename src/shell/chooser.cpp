/*
 * Builds the window where the learner picks an exercise. A constant table drives the launch grid,
 * and the constructor stacks menu bar, heading, grid and end button around it, then freezes the
 * size. load() does the work of an opening: it shows the background, then places, titles and
 * raises this window. A launch button hands its destination to goTo(), which opens the target
 * before it unloads the chooser.
 */
#include "shell/chooser.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/shared.h"
#include "shell/aboutwindow.h"
#include "shell/navigation.h"
#include "ui/anibutton.h"
#include "ui/guard.h"
#include "ui/panel3d.h"
#include "ui/placement.h"
#include "ui/topmost.h"

namespace shell {

namespace {

// Plain C strings keep the table constexpr. The visible texts are read as UTF-8, but button and
// label become object names through QLatin1String, so those two must stay within Latin-1.
struct LaunchRow {
  const char* button;
  const char* caption;
  const char* label;
  const char* text;
  framework::Destination destination;
};

// The launch buttons from top to bottom, each with the label beside it.
constexpr LaunchRow launchRows[] = {
    {"exercise1MixedButton", "&1a-f", "exercise1MixedLabel",
     "Put the correct plural possessive suffixes.", framework::Destination::exercise1Mixed},
    {"exercise1PlusButton", "1 &+", "exercise1PlusLabel",
     "Put in the correct (singular) possessive suffixes. (possessor: singular and plural)",
     framework::Destination::exercise1Plus},
    {"exercise2Button", "&2", "exercise2Label", "Put in the missing suffixes.",
     framework::Destination::exercise2},
    {"exercise3Button", "&3", "exercise3Label", "Select the right verb and complete the phrase.",
     framework::Destination::exercise3},
    {"exercise4Button", "&4", "exercise4Label", "Fill in the gaps.",
     framework::Destination::exercise4},
};

}  // namespace

// One row for each exercise: its launch button and what it asks.
QGridLayout* Chooser::buildLaunchGrid() {
  // The grid has no parent yet; the constructor's addLayout() gives it to the root layout. The
  // widgets belong to the chooser from the start.
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(14);
  grid->setVerticalSpacing(8);
  int row = 0;
  for (const LaunchRow& launch : launchRows) {
    auto* button = new ui::AnimatedButton(QString::fromUtf8(launch.caption), this);
    button->setObjectName(QLatin1String(launch.button));
    auto* label = new QLabel(QString::fromUtf8(launch.text), this);
    label->setObjectName(QLatin1String(launch.label));
    // With a buddy set, an ampersand in the label's text would mark a shortcut key that moves the
    // focus to this button.
    label->setBuddy(button);
    // The caption names the button; the label beside it tells what the exercise asks.
    QString description = label->text();
    // Chosen by position, not by destination: the note belongs to the table's first row, so
    // another row put on top would get it instead.
    if (row == 0) {
      auto* note = new QLabel(QStringLiteral(" (possessor: singular and plural)"), this);
      note->setObjectName(QStringLiteral("exercise1MixedNote"));
      QFont italic = note->font();
      italic.setItalic(true);
      note->setFont(italic);
      // The note's text begins with a space, so the joined description reads "...suffixes.
      // (possessor: singular and plural)".
      description += note->text();
      // A layout of its own puts both lines into one grid cell, beside the single button of the
      // row.
      auto* pair = new QVBoxLayout;
      pair->setSpacing(0);
      pair->addWidget(label);
      pair->addWidget(note);
      grid->addLayout(pair, row, 1);
    } else {
      grid->addWidget(label, row, 1);
    }
    button->setAccessibleDescription(description);
    // The lambda runs long after this pass of the loop, so it captures a copy of the destination.
    const framework::Destination destination = launch.destination;
    ui::connectGuarded(
        button, &ui::AnimatedButton::clicked, this,
        [this, destination] { goTo(this, destination); }, "Chooser launch button");
    grid->addWidget(button, row, 0);
    ++row;
  }
  // Extra width goes to the column of texts; the buttons' column does not stretch.
  grid->setColumnStretch(1, 1);
  return grid;
}

Chooser::Chooser() {
  auto* menuBar = new QMenuBar(this);
  menuBar->setObjectName(QStringLiteral("menuBar"));
  QMenu* helpMenu = menuBar->addMenu(QStringLiteral("&Help"));
  helpMenu->setObjectName(QStringLiteral("helpMenu"));
  QAction* aboutItem = helpMenu->addAction(QStringLiteral("&About..."));
  aboutItem->setObjectName(QStringLiteral("aboutItem"));
  // Hidden, with no action.
  QAction* howToItem = helpMenu->addAction(QStringLiteral("&How to ..."));
  howToItem->setObjectName(QStringLiteral("howToItem"));
  howToItem->setVisible(false);

  auto* root = new QVBoxLayout(this);
  // The layout puts the menu bar along the top edge, outside the margins set below.
  root->setMenuBar(menuBar);
  root->setContentsMargins(14, 10, 14, 14);
  root->setSpacing(12);
  auto* heading = new ui::Panel3D(QStringLiteral("Choose an exercise and click the icon"), this);
  heading->setObjectName(QStringLiteral("heading"));
  QFont headingFont = font();
  // Scaled from the window's own font, so the heading follows the user's setting: 10 points become
  // 13.
  headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
  headingFont.setBold(true);
  heading->setFont(headingFont);
  root->addWidget(heading);

  root->addLayout(buildLaunchGrid());

  auto* endButton = new QPushButton(QStringLiteral("&End"), this);
  endButton->setObjectName(QStringLiteral("endButton"));
  auto* endRow = new QHBoxLayout;
  endRow->addStretch();
  endRow->addWidget(endButton);
  root->addLayout(endRow);

  connect(endButton, &QPushButton::clicked, this, [] {
    ui::guarded("Chooser end button", [] {
      ui::Windows::unload(QStringLiteral("background"));
      ui::endProgram();
    });
  });
  connect(aboutItem, &QAction::triggered, this, [] {
    ui::guarded("Chooser about item", [] {
      // The cast gives nullptr for no window as well as for one of another class, so information
      // mode is set only on a real About window, once it has been shown.
      if (auto* about = qobject_cast<AboutWindow*>(ui::Windows::show(QStringLiteral("about"))))
        about->informationMode();
    });
  });
  // This has to come last: the size hint counts only what the layout holds by now, and a widget
  // added later would have to fit into the frozen size.
  setFixedSize(sizeHint());
}

// The background, which registerBackgroundWindow() defines under this name, is shown before the
// chooser is made topmost, so that it does not end up in front.
void Chooser::load() {
  ui::Windows::show(QStringLiteral("background"));
  ui::fitOnScreen(this);
  framework::loadMessages();
  // The suffix goes into the shared title itself, so whatever reads appTitle afterwards gets it
  // too.
  framework::appTitle += QStringLiteral(" ---  12. lecke");
  setWindowTitle(framework::appTitle);
  ui::setTopmost(this, true);
}

// Hands over a factory; each call of it builds a new chooser without a parent.
void registerChooser() {
  ui::Windows::define(QStringLiteral("chooser"), [] { return new Chooser; });
}

}  // namespace shell
