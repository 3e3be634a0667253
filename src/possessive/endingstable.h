#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "possessive/suffixrules.h"

// The table of the possessive endings, as the rules of the builder make them, with one noun of
// the bank and its form in each cell, and the stem changes with one example each.
namespace possessive {

// The columns of the table: back, front unrounded and front rounded vowels.
inline constexpr std::array<VowelGroup, 3> endingColumns{
    VowelGroup::back, VowelGroup::frontUnrounded, VowelGroup::frontRounded};

// "back", "front unrounded", "front rounded".
QString columnTitle(VowelGroup group);
// "én (my)" ... "ők (their)".
QString personTitle(int person);

struct EndingCell {
  QString ending;  // "-om", "-aim"
  QString noun;    // "ablak"; empty when no noun of the bank shows the ending plainly
  QString form;    // "ablakom"
};

// One part of the table: the endings of one kind of possession after one kind of stem.
struct EndingsSection {
  QString title;  // "Singular possession, after a consonant"
  std::vector<int> persons;
  std::vector<std::array<EndingCell, 3>> rows;  // by person, then by column
};

struct EndingsTable {
  std::vector<EndingsSection> sections;
  QStringList notes;        // what the columns leave out: back nouns that link with a
  QStringList stemChanges;  // one sentence and example for each change of the stem
};

// Built from the rules and the builder: nothing of it is typed by hand but its words.
EndingsTable endingsTable();

// The table as text, one line per row with its cells apart by tabs, then the notes and the stem
// changes: what Copy puts on the clipboard.
QString endingsText(const EndingsTable& table);

}  // namespace possessive
