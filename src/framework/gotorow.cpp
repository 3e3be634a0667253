/*
 * Builds a row of buttons that each ask for one exercise, and leaves the switching to whoever
 * receives the goTo signal. namingOf is the one table of captions and object names; goToCaption
 * and addButton both read it. The buttons map filled by addButton is what button, enableAll and
 * markCurrent work on.
 */
#include "framework/gotorow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/exercisewindow.h"
#include "ui/guard.h"

namespace framework {

namespace {

// Both pointers refer to string literals, which live as long as the program, so a Naming can be
// returned by value without owning anything.
struct Naming {
  const char* caption;
  const char* objectName;
};

// An & marks the next character as the Alt key of the button, so "1&+" answers to Alt and +. The
// captions 1a to 1f have none, as they would compete for the same digit.
Naming namingOf(Destination destination) {
  switch (destination) {
    case Destination::exercise1a:
      return {"1a", "goTo1a"};
    case Destination::exercise1b:
      return {"1b", "goTo1b"};
    case Destination::exercise1c:
      return {"1c", "goTo1c"};
    case Destination::exercise1d:
      return {"1d", "goTo1d"};
    case Destination::exercise1e:
      return {"1e", "goTo1e"};
    case Destination::exercise1f:
      return {"1f", "goTo1f"};
    case Destination::exercise1Mixed:
      return {"&1a-f", "goTo1Mixed"};
    case Destination::exercise1Plus:
      return {"1&+", "goTo1Plus"};
    case Destination::exercise2:
      return {"&2", "goTo2"};
    case Destination::exercise3:
      return {"&3", "goTo3"};
    case Destination::exercise4:
      return {"&4", "goTo4"};
  }
  return {"", "goTo"};
}

}  // namespace

QString goToCaption(Destination destination) {
  return QString::fromUtf8(namingOf(destination).caption);
}

GoToRow::GoToRow(Heading heading, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("goToRow"));
  auto* caption = new QLabel(QStringLiteral("Go to exercise:"), this);
  caption->setObjectName(QStringLiteral("goToCaption"));
  auto* row = new QHBoxLayout;
  row->setSpacing(4);
  // This stretch stays the last item and pushes the buttons to the left. addButton and addSpacing
  // insert at count() - 1, just before it, so it must be added first.
  row->addStretch(1);
  buttonLayout = row;
  if (heading == Heading::above) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(caption);
    column->addLayout(row);
  } else {
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(caption);
    line->addLayout(row, 1);
  }
}

QPushButton* GoToRow::addButton(Destination destination, const QString& caption) {
  QPushButton* button = makeButton(this, namingOf(destination).objectName, caption);
  // The captions are short; narrow buttons keep the row beside the window's other commands.
  button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("1a-f")) + 24);
  buttonLayout->insertWidget(buttonLayout->count() - 1, button);
  // One pointer is kept per destination, so each should be added once; a second button would
  // replace the first here and leave it out of enableAll and markCurrent.
  buttons[destination] = button;
  ui::connectGuarded(
      button, &QPushButton::clicked, this, [this, destination] { emit goTo(destination); },
      "GoToRow button");
  return button;
}

void GoToRow::addSpacing(int pixels) {
  buttonLayout->insertSpacing(buttonLayout->count() - 1, pixels);
}

QPushButton* GoToRow::button(Destination destination) const {
  const auto found = buttons.find(destination);
  return found != buttons.end() ? found->second : nullptr;
}

void GoToRow::enableAll() {
  for (const auto& [destination, button] : buttons) button->setEnabled(true);
}

// Leaves the other buttons as they are, so call enableAll first when the exercise changes, or the
// former one stays disabled. A destination without a button is ignored.
void GoToRow::markCurrent(Destination destination) {
  if (QPushButton* current = button(destination)) current->setEnabled(false);
}

}  // namespace framework
