#pragma once

#include <QLabel>

namespace ui {

// A label with its control name, so that tests and assistive tools find it.
inline QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption = {}) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QLatin1String(name));
  return label;
}

}  // namespace ui
