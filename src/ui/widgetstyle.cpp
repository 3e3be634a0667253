/*
 * Restyles widgets by copying the palette or size policy, changing an entry and setting the copy
 * back, which leaves the other settings as they were.
 */
#include "ui/widgetstyle.h"

#include <QWidget>

namespace ui {

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);  // in every colour group
  widget->setPalette(palette);
}

void setLabelColours(QWidget* widget, const QColor& text, const QColor& background) {
  setColour(widget, QPalette::WindowText, text);
  setColour(widget, QPalette::Window, background);
  // Without this a child widget lets its parent's background show through, and the Window colour
  // is not painted.
  widget->setAutoFillBackground(true);
}

void setBoxColours(QWidget* box, const QColor& text, const QColor& background) {
  setColour(box, QPalette::Text, text);
  setColour(box, QPalette::Base, background);
}

void keepPlaceWhenHidden(QWidget* widget) {
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
}

}  // namespace ui
