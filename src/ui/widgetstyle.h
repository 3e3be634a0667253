#pragma once

#include <QPalette>
#include <cstdint>

class QWidget;

// How a control looks and where it stays: colours written &HBBGGRR, and the place of a control
// that comes and goes.
namespace ui {

// Sets one colour role of the widget in every state, the disabled one included.
void setColour(QWidget* widget, QPalette::ColorRole role, std::uint32_t value);

// A label or panel in colours of its own: its text and its filled background.
void setLabelColours(QWidget* widget, std::uint32_t text, std::uint32_t background);

// A text box in colours of its own: its text and its background, kept while it is disabled
// instead of the toolkit's grey.
void setBoxColours(QWidget* box, std::uint32_t text, std::uint32_t background);

// A control that the window hides and shows keeps its place, so that nothing else moves.
void keepPlaceWhenHidden(QWidget* widget);

}  // namespace ui
