/*
 * Holds the gap text as one constant table in reading order and answers lookups on it. Fixed
 * pieces and answer boxes are numbered separately, so a lookup needs both the kind and the index.
 * The order of the table sets the order on screen and the tab order of the boxes, while the word
 * lists are ordered by box index. Judging joins the solution that the caller passes in with the
 * second answer kept in the table.
 */
#include "gaptext/gapcontent.h"

#include <algorithm>
#include <array>

namespace gaptext {

namespace {

constexpr Piece fixed(int line, int index, const char* text) {
  return {line, false, index, text, nullptr, nullptr};
}

// Without a last argument the box has no second answer; of the 29 boxes only box 24 gives one.
constexpr Piece box(int line, int index, const char* base, const char* solution,
                    const char* alsoRight = nullptr) {
  return {line, true, index, base, solution, alsoRight};
}

// Fixed piece 8 ("és") stands before fixed piece 7 on line 3.
constexpr std::array<Piece, gapCount + fixedPieceCount> allPieces{{
    fixed(1, 0, "Az én"),
    box(1, 0, "család", "családom"),
    fixed(1, 1, "Szegeden él. "),
    box(1, 1, "Az apa", "Az apám"),
    fixed(1, 2, "orvos,"),
    box(1, 2, "egy kórház", "egy kórházban"),
    fixed(1, 3, "dolgozik."),
    box(2, 3, "Az anya", "Az anyám"),
    fixed(2, 4, "egy általános iskola "),
    box(2, 4, "igazgatónő", "igazgatónője"),
    fixed(2, 5, ". Két"),
    box(2, 5, "testvér", "testvérem"),
    fixed(2, 6, "van:"),
    box(2, 6, "egy húg", "egy húgom"),
    fixed(3, 8, "és"),
    box(3, 7, "egy báty", "egy bátyám"),
    fixed(3, 7, ". Ők is"),
    box(3, 8, "tanul", "tanulnak"),
    fixed(3, 9, ". Én most nem"),
    box(3, 9, "lakik", "lakom"),
    fixed(3, 10, "otthon,"),
    box(3, 10, "Budapest", "Budapesten"),
    fixed(4, 11, "élek, mert itt"),
    box(4, 11, "tanul", "tanulok"),
    fixed(4, 12, "."),
    box(4, 12, "Egyetem", "Egyetemre"),
    fixed(4, 13, "járok. Mindig nagyon sok"),
    box(4, 13, "dolog", "dolgom"),
    fixed(4, 14, "van,"),
    fixed(5, 15, "kevés a szabad"),
    box(5, 14, "idő", "időm"),
    fixed(5, 16, ". A bátyám még csak"),
    box(5, 15, "26 év", "26 éves"),
    fixed(5, 17, ", de már nős."),
    box(5, 16, "A feleség", "A felesége"),
    fixed(6, 18, "24 éves. A szüleim"),
    box(6, 17, "ház", "házában"),
    fixed(6, 19, "laknak, mert még nincs"),
    box(6, 18, "lakás", "lakásuk"),
    fixed(6, 20, ". De már van két"),
    box(7, 19, "gyerek", "gyerekük"),
    fixed(7, 21, ":"),
    box(7, 20, "egy lány", "egy lányuk"),
    fixed(7, 22, "és"),
    box(7, 21, "egy fiú", "egy fiuk"),
    fixed(7, 23, "."),
    box(7, 22, "A gyerek", "A gyerekeik"),
    fixed(7, 24, "nagyon szépek, és"),
    fixed(8, 25, "mindig"),
    box(8, 23, "vidám", "vidámak"),
    fixed(8, 26, "."),
    box(8, 24, "A kislány", "A kislánynak", "A kislányuknak"),
    fixed(8, 27, "szőke"),
    box(8, 25, "haj", "haja"),
    fixed(8, 28, "és kék"),
    box(8, 26, "szem", "szeme"),
    fixed(8, 29, "van,"),
    fixed(9, 30, "a kisfiú"),
    box(9, 27, "haj", "haja"),
    fixed(9, 31, "és"),
    box(9, 28, "szem", "szeme"),
    fixed(9, 32, "barna."),
}};

// The kind must match as well as the index: index 7 is "egy báty" among the boxes but ". Ők is"
// among the fixed pieces. The pointer leads into the constant table, so it stays valid.
const Piece* find(bool answer, int index) {
  for (const Piece& piece : allPieces)
    if (piece.answer == answer && piece.index == index) return &piece;
  return nullptr;
}

QString textOf(const char* utf8) {
  return utf8 ? QString::fromUtf8(utf8) : QString();
}

// Takes a pointer to a member, so one loop serves both the base words and the solutions.
QStringList boxColumn(const char* Piece::*column) {
  QStringList words;
  for (int i = 0; i < gapCount; ++i) {
    const Piece* piece = find(true, i);
    // An index without a piece still adds an empty entry, so that entry i always belongs to box i
    // and the list has gapCount entries.
    words.append(piece ? textOf(piece->*column) : QString());
  }
  return words;
}

}  // namespace

std::span<const Piece> pieces() {
  return allPieces;
}

QString fixedText(int index) {
  const Piece* piece = find(false, index);
  return piece ? textOf(piece->text) : QString();
}

QStringList baseWordList() {
  return boxColumn(&Piece::text);
}

QStringList solutionList() {
  return boxColumn(&Piece::solution);
}

QString alsoRight(int box) {
  const Piece* piece = find(true, box);
  return piece ? textOf(piece->alsoRight) : QString();
}

// The solution comes first: box 24 with "A kislánynak" gives that and then "A kislányuknak", box 0
// with "családom" gives one entry.
QStringList acceptedAnswers(int box, const QString& solution) {
  QStringList accepted{solution};
  if (const QString second = alsoRight(box); !second.isEmpty()) accepted.append(second);
  return accepted;
}

// The windows mark the wrong part of an answer against the same accepted list, so judging and
// marking agree.
bool isRight(int box, const QString& text, const QString& solution) {
  return grammar::isAccepted(text, acceptedAnswers(box, solution));
}

}  // namespace gaptext
