#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// How a control looks and where it stays: its colours, and the place of a control
// that comes and goes.
namespace ui {

// Sets one colour role of the widget in every state, the disabled one included.
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

// A label or panel in colours of its own: its text and its filled background.
void setLabelColours(QWidget* widget, const QColor& text, const QColor& background);

// A text box in colours of its own: its text and its background, kept while it is disabled
// instead of the toolkit's grey.
void setBoxColours(QWidget* box, const QColor& text, const QColor& background);

// A control that the window hides and shows keeps its place, so that nothing else moves.
void keepPlaceWhenHidden(QWidget* widget);

}  // namespace ui
