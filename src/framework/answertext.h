#pragma once

#include <QString>

// The text operations that every exercise uses to judge an answer.
namespace framework {

// Whether the character parts words like a space: the space itself, a tab, a line break or a
// no-break space, as pasted text may bring them.
bool isBlank(QChar character);

// The text without the blanks at its ends; every other character counts.
QString trimSpaces(const QString& text);

// The text with each blank inside it turned into a plain space.
QString blanksToSpaces(QString text);

// Replaces each occurrence of search by one space until none is left. A search that one space
// would match again (empty or one space) leaves the text as it is.
QString sp(QString text, const QString& search);

// The composed Unicode form, so that a letter with a combining accent equals the accented letter.
QString composed(const QString& text);

}  // namespace framework
