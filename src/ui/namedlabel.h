#pragma once

#include <QLabel>

namespace ui {

// A label with its control name, so that tests and assistive tools find it.
inline QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption = {}) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QLatin1String(name));
  return label;
}

// Sets the text of a label whose text comes and goes. Its accessible name tells what it stands
// for (meaning) and what it shows now, so that a screen reader has a name for it even while it is
// empty.
inline void showNamedText(QLabel* label, const QString& meaning, const QString& text) {
  label->setText(text);
  const QString shown = text.trimmed();
  label->setAccessibleName(shown.isEmpty() ? meaning : meaning + QStringLiteral(": ") + shown);
}

}  // namespace ui
