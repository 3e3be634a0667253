#include "framework/mistakepanel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/exercisewindow.h"
#include "framework/mistakelog.h"
#include "ui/guard.h"

namespace framework {

namespace {

// Lines of the list in view; more scroll.
constexpr int visibleLines = 3;

}  // namespace

MistakePanel::MistakePanel(QWidget* parent)
    : QWidget(parent),
      heading(new QLabel(QStringLiteral("Your &mistakes:"), this)),
      list(new QPlainTextEdit(this)),
      copy(makeButton(this, "copyMistakesButton", QStringLiteral("Cop&y"))),
      practise(makeButton(this, "practiseButton", QStringLiteral("Practise these &again"))) {
  setObjectName(QStringLiteral("mistakePanel"));
  heading->setObjectName(QStringLiteral("mistakeHeading"));
  heading->setBuddy(list);
  heading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  list->setObjectName(QStringLiteral("mistakeList"));
  list->setAccessibleName(QStringLiteral("Your mistakes"));
  list->setReadOnly(true);
  list->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  list->setLineWrapMode(QPlainTextEdit::NoWrap);
  list->setTabChangesFocus(true);
  list->setFixedHeight(list->fontMetrics().lineSpacing() * visibleLines + 2 * list->frameWidth() +
                       8);
  copy->setAccessibleDescription(QStringLiteral("Copies the list of mistakes"));

  auto* commands = new QVBoxLayout;
  commands->setContentsMargins(0, 0, 0, 0);
  commands->addWidget(copy);
  commands->addWidget(practise);
  commands->addStretch(1);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(heading);
  row->addWidget(list, 1);
  row->addLayout(commands);

  ui::connectGuarded(
      copy, &QPushButton::clicked, this,
      [this] { QGuiApplication::clipboard()->setText(list->toPlainText()); }, "MistakePanel copy");
  ui::connectGuarded(
      practise, &QPushButton::clicked, this, [this] { emit practiseRequested(); },
      "MistakePanel practise");
  clearAndHide();
}

void MistakePanel::showLog(const MistakeLog& log) {
  if (log.isEmpty()) {
    clearAndHide();
    return;
  }
  list->setPlainText(log.text());
  show();
}

void MistakePanel::clearAndHide() {
  list->clear();
  hide();
}

}  // namespace framework
