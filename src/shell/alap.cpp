/*
 * Builds the chooser window from a table of launch buttons and handles its commands. Each table
 * row becomes a button and a label in one grid row, and a click passes the row's destination to
 * goTo. Other windows are reached by name through ui::Windows, so the chooser keeps no pointers to
 * them. Loading it also shows "hatter", which the End button unloads before it ends the program.
 */
#include "shell/alap.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/common.h"
#include "shell/navigation.h"
#include "shell/sobre.h"
#include "ui/anibutton.h"
#include "ui/guard.h"
#include "ui/panel3d.h"
#include "ui/topmost.h"

namespace shell {

namespace {

// One row of the chooser. The fields button and label are object names, while caption and text are
// what the user reads, decoded as UTF-8. The table's order is the order on screen, and whichever
// entry stands first also gets the extra line Label1.
struct LaunchRow {
  const char* button;
  const char* caption;
  const char* label;
  const char* text;
  framework::Destination destination;
};

// The launch buttons from top to bottom, each with the label beside it.
constexpr LaunchRow launchRows[] = {
    {"AniPushButton5", "&1a-f", "Label5", "Put the correct plural possessiv suffixes.",
     framework::Destination::exercise1Mixed},
    {"AniButton3", "1 &+", "Label2",
     "Put in the correct (singular) possessive suffixes. (possessor: singular and plural)",
     framework::Destination::exercise1Plus},
    {"AniButton4", "&2", "Label4", "Put in the missing suffixes.",
     framework::Destination::exercise2},
    {"AniButton1", "&3", "Label8", "Select the right verb and complete the phrase.",
     framework::Destination::exercise3},
    {"AniPushButton3", "&4", "Label6", "Fill in the gaps.", framework::Destination::exercise4},
};

}  // namespace

Alap::Alap() {
  auto* menuBar = new QMenuBar(this);
  menuBar->setObjectName(QStringLiteral("menuBar"));
  QMenu* mnuHelp = menuBar->addMenu(QStringLiteral("&Help"));
  mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
  QAction* mnuabout = mnuHelp->addAction(QStringLiteral("&About..."));
  mnuabout->setObjectName(QStringLiteral("mnuabout"));
  QAction* mnuHow = mnuHelp->addAction(QStringLiteral("&How to ..."));
  mnuHow->setObjectName(QStringLiteral("mnuHow"));
  mnuHow->setVisible(false);

  auto* root = new QVBoxLayout(this);
  // Handed to the layout as its menu bar, the bar sits along the top edge, outside the content
  // margins set next.
  root->setMenuBar(menuBar);
  root->setContentsMargins(14, 10, 14, 14);
  root->setSpacing(12);
  auto* Panel3D1 = new ui::Panel3D(QStringLiteral("Choose an exercise and click the icon"), this);
  Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
  QFont headingFont = font();
  // Relative to the window's font: 10 points become 13.
  headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
  headingFont.setBold(true);
  Panel3D1->setFont(headingFont);
  root->addWidget(Panel3D1);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(14);
  grid->setVerticalSpacing(8);
  int row = 0;
  for (const LaunchRow& launch : launchRows) {
    auto* button = new ui::AnimatedButton(QString::fromUtf8(launch.caption), this);
    button->setObjectName(QLatin1String(launch.button));
    auto* label = new QLabel(QString::fromUtf8(launch.text), this);
    label->setObjectName(QLatin1String(launch.label));
    label->setBuddy(button);
    // The caption names the button; the label beside it tells what the exercise asks.
    QString description = label->text();
    // The first row's text is split over two labels, stacked without spacing to read as one. Both
    // go into the accessible description, and the leading space of Label1 keeps the two parts
    // apart there.
    if (row == 0) {
      auto* Label1 = new QLabel(QStringLiteral(" (possessor: singular and plural)"), this);
      Label1->setObjectName(QStringLiteral("Label1"));
      QFont italic = Label1->font();
      italic.setItalic(true);
      Label1->setFont(italic);
      description += Label1->text();
      auto* pair = new QVBoxLayout;
      pair->setSpacing(0);
      pair->addWidget(label);
      pair->addWidget(Label1);
      grid->addLayout(pair, row, 1);
    } else {
      grid->addWidget(label, row, 1);
    }
    button->setAccessibleDescription(description);
    // Captured by value, because the click comes long after the loop and its variables are gone.
    const framework::Destination destination = launch.destination;
    ui::connectGuarded(
        button, &ui::AnimatedButton::clicked, this,
        [this, destination] { goTo(this, destination); }, "launch button");
    grid->addWidget(button, row, 0);
    ++row;
  }
  // Spare width goes to the labels, so the buttons in column 0 stay together at the left.
  grid->setColumnStretch(1, 1);
  root->addLayout(grid);

  auto* Command1 = new QPushButton(QStringLiteral("&End"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  auto* endRow = new QHBoxLayout;
  endRow->addStretch();
  endRow->addWidget(Command1);
  root->addLayout(endRow);

  // "hatter" is unloaded first, while the program is still running, and only then is the end
  // requested.
  connect(Command1, &QPushButton::clicked, this, [] {
    ui::guarded([] {
      ui::Windows::unload(QStringLiteral("hatter"));
      ui::endProgram();
    });
  });
  connect(mnuabout, &QAction::triggered, this, [] {
    ui::guarded([] {
      // The cast gives nullptr when show returns no window or one of another class, and the
      // command then does nothing more. Calling informationMode after show also switches a window
      // that was already open.
      if (auto* about = qobject_cast<Sobre*>(ui::Windows::show(QStringLiteral("sobre"))))
        about->informationMode();
    });
  });
  // Taken last, when the layout holds everything that the size hint has to cover.
  setFixedSize(sizeHint());
}

// Shows "hatter" before the chooser is centred and made topmost. The lesson suffix is appended to
// the shared common::apptitle itself, so other code that reads it afterwards gets the longer title
// too.
void Alap::load() {
  ui::Windows::show(QStringLiteral("hatter"));
  common::centerform(this);
  common::loadmessages();
  common::apptitle += QStringLiteral(" ---  12. lecke");
  setWindowTitle(common::apptitle);
  ui::setTopmost(this, true);
}

// Hands over a factory, so no chooser is built here; each call of the factory makes a new one.
void registerAlap() {
  ui::Windows::define(QStringLiteral("alap"), [] { return new Alap; });
}

}  // namespace shell
