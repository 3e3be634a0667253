#include "ui/widgetstyle.h"

#include <QWidget>

#include "ui/color.h"

namespace ui {

void setColour(QWidget* widget, QPalette::ColorRole role, std::uint32_t value) {
  QPalette palette = widget->palette();
  palette.setColor(role, bgr(value));  // in every colour group
  widget->setPalette(palette);
}

void setLabelColours(QWidget* widget, std::uint32_t text, std::uint32_t background) {
  setColour(widget, QPalette::WindowText, text);
  setColour(widget, QPalette::Window, background);
  widget->setAutoFillBackground(true);
}

void setBoxColours(QWidget* box, std::uint32_t text, std::uint32_t background) {
  setColour(box, QPalette::Text, text);
  setColour(box, QPalette::Base, background);
}

void keepPlaceWhenHidden(QWidget* widget) {
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
}

}  // namespace ui
