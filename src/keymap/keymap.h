#pragma once

#include <QChar>
#include <QString>

// The Hungarian key map of the answer boxes: eighteen characters of an English keyboard stand
// for the accented letters that it lacks.
namespace keymap {

// The Hungarian letter that the typed character stands for, or the character itself.
QChar mapKey(QChar typed);

// The Char line of the exercise windows: the small letters, each followed by its key.
const QString& hint();

// The whole map in two lines, small letters and then capitals, each letter followed by its key:
// the tooltip and accessible description of every answer box.
const QString& chart();

}  // namespace keymap
