#include "framework/mistakelistplace.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>

#include "framework/mistakepanel.h"
#include "ui/widgetstyle.h"

namespace framework {

namespace {

// Dark grey on white (&HBBGGRR), 7:1: the look of an empty list with a note in it.
constexpr QRgb captionTextColour = qRgb(89, 89, 89);
constexpr QRgb captionBackground = qRgb(255, 255, 255);

}  // namespace

MistakeListPlace::MistakeListPlace(MistakePanel* listPanel, QWidget* parent)
    : QWidget(parent),
      panel(listPanel),
      caption(
          new QLabel(QStringLiteral("Your mistakes are listed here at the end of a run."), this)) {
  setObjectName(QStringLiteral("mistakeListPlace"));
  caption->setObjectName(QStringLiteral("mistakeListCaption"));
  caption->setAlignment(Qt::AlignCenter);
  caption->setWordWrap(true);
  caption->setFrameShape(QFrame::Box);
  ui::setLabelColours(caption, captionTextColour, captionBackground);
  ui::keepPlaceWhenHidden(caption);
  ui::keepPlaceWhenHidden(panel);
  // Caption and panel share one place; one of them shows at a time.
  auto* place = new QGridLayout(this);
  place->setContentsMargins(0, 0, 0, 0);
  place->addWidget(caption, 0, 0);
  place->addWidget(panel, 0, 0);
  caption->setVisible(panel->isHidden());
  panel->installEventFilter(this);
}

bool MistakeListPlace::eventFilter(QObject* watched, QEvent* event) {
  if (watched == panel && event->type() == QEvent::ShowToParent) caption->hide();
  if (watched == panel && event->type() == QEvent::HideToParent) caption->show();
  return QWidget::eventFilter(watched, event);
}

}  // namespace framework
