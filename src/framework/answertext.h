#pragma once

#include <QString>

// The text operations that every exercise uses to judge an answer.
namespace framework {

// The text without its leading and trailing spaces; tabs and every other character count.
QString trimSpaces(const QString& text);

// Replaces each occurrence of search by one space until none is left. A search that one space
// would match again (empty or one space) leaves the text as it is.
QString sp(QString text, const QString& search);

// The composed Unicode form, so that a letter with a combining accent equals the accented letter.
QString composed(const QString& text);

}  // namespace framework
