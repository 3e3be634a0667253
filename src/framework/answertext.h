#pragma once

#include <QString>

// The text operations that every exercise uses to judge an answer.
namespace framework {

// Whether the character parts words like a space: the space itself, a tab, a line break or a
// no-break space, as pasted text may bring them.
bool isBlank(QChar character);

// Whether the code point shows nothing and has no place in an answer: a format character
// (zero-width space and joiners, direction marks, the byte-order mark, the soft hyphen, tags) or a
// control character that is not a blank (NUL, BEL, ESC, DEL and the like). Pasted text may bring
// them inside a word, where the learner cannot see them.
bool isInvisible(char32_t character);

// The text without its invisible characters; a lone surrogate stays.
QString withoutInvisibles(const QString& text);

// The text without its invisible characters and without the blanks at its ends; every other
// character counts.
QString trimSpaces(const QString& text);

// The text without its invisible characters and with each blank inside it turned into a plain
// space.
QString blanksToSpaces(const QString& text);

// Replaces each occurrence of search by one space until none is left. A search that one space
// would match again (empty or one space) leaves the text as it is.
QString replaceRepeatedlyBySpace(QString text, const QString& search);

// The form in which answers are compared: without invisible characters and in composed Unicode
// form, so that a letter with a combining accent equals the accented letter.
QString composed(const QString& text);

}  // namespace framework
