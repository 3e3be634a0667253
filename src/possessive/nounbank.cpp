/*
 * Keeps the nouns and their class codes as constant tables and copies them into a table that the
 * caller owns; the other functions read or change that table by row index. A row's place in the
 * constant table is its index everywhere, and an empty noun is the one sign that a row is out of
 * play. Filling comes first: lookups on an unfilled table give empty text and draws give nothing.
 * Filling again restores blanked rows, so the excluded nouns have to be taken out after each fill,
 * not before.
 */
#include "possessive/nounbank.h"

#include <algorithm>
#include <array>

#include "ui/random.h"

namespace possessive {

namespace {

// Plain pointers to literals let both tables be compile-time constants; the QString copies are
// made only when a table is filled.
struct Entry {
  const char16_t* noun;
  // Kept as text, not as a number, because its digits are separate classes that are read by
  // position.
  const char16_t* code;
};

// The order of the rows is part of the data. A noun put in or taken out in the middle shifts every
// later index, so that the excluded list and the limit of the standard variant would point at
// other nouns: 27 is kedv, which is excluded, and 47 is utca, the last standard row. A row too
// many does not compile, but a row too few does, and leaves null pointers at the end.
constexpr std::array<Entry, nounCount> entries{{
    // 0 to 9
    {u"bútor", u"1121"},
    {u"ablak", u"1111"},
    {u"lakás", u"1121"},
    {u"dolog", u"1115"},
    {u"kulcs", u"1111"},
    {u"foglalkozás", u"1121"},
    {u"garázs", u"1121"},
    {u"tanár", u"1121"},
    {u"város", u"1121"},
    {u"család", u"1211"},
    // 10 to 19
    {u"program", u"1211"},
    {u"telefon", u"1221"},
    {u"barát", u"1219"},
    {u"bank", u"1211"},
    {u"kabát", u"1211"},
    {u"bolt", u"1211"},
    {u"ház", u"2111"},
    {u"ágy", u"2111"},
    {u"gyár", u"2111"},
    {u"erkély", u"3121"},
    // 20 to 29
    {u"gáztűzhely", u"3121"},
    {u"vendég", u"3111"},
    {u"cím", u"3111"},
    {u"hűtőszekrény", u"3121"},
    {u"gyógyszer", u"3121"},
    {u"egyetem", u"3111"},
    {u"épület", u"3111"},
    {u"kedv", u"3111"},
    {u"kert", u"3211"},
    {u"ebéd", u"3211"},
    // 30 to 39
    {u"tükör", u"4115"},
    {u"televízió", u"1321"},
    {u"ajtó", u"1324"},
    {u"autó", u"1321"},
    {u"igazgató", u"1321"},
    {u"kiadó", u"1321"},
    {u"idő", u"4324"},
    {u"rendelő", u"4321"},
    {u"lépcső", u"4321"},
    {u"ebédlő", u"4321"},
    // 40 to 49
    {u"barátnő", u"4321"},
    {u"tanárnő", u"4321"},
    {u"bicikli", u"3321"},
    {u"szálloda", u"1421"},
    {u"óra", u"1421"},
    {u"előszoba", u"1421"},
    {u"iskola", u"1421"},
    {u"utca", u"1421"},
    {u"lecke", u"3421"},
    {u"tojás", u"1121"},
    // 50 to 59
    {u"lány", u"1121"},
    {u"doboz", u"1121"},
    {u"blúz", u"1121"},
    {u"villamos", u"1121"},
    {u"gondolat", u"1111"},
    {u"fogas", u"1121"},
    {u"sajt", u"1211"},
    {u"fogorvos", u"1121"},
    {u"íróasztal", u"1121"},
    {u"szórakozás", u"1121"},
    // 60 to 69
    {u"olaj", u"2111"},
    {u"orvos", u"1121"},
    {u"templom", u"1111"},
    {u"torok", u"1115"},
    {u"arc", u"1111"},
    {u"asztal", u"1121"},
    {u"gyomor", u"1115"},
    {u"baj", u"1121"},
    {u"diák", u"1211"},
    {u"bár", u"1221"},
    // 70 to 79
    {u"boríték", u"1211"},
    {u"forint", u"1211"},
    {u"liszt", u"3211"},
    {u"kalap", u"1211"},
    {u"park", u"1211"},
    {u"tányér", u"1221"},
    {u"újság", u"1211"},
    {u"virág", u"1111"},
    {u"nap", u"1211"},
    {u"csokoládé", u"1321"},
    // 80 to 89
    {u"fiók", u"1211"},
    {u"fotel", u"6521"},
    {u"kar", u"1521"},
    {u"nadrág", u"1211"},
    {u"pad", u"1211"},
    {u"vaj", u"2111"},
    {u"könyvtár", u"2111"},
    {u"vár", u"2111"},
    {u"színház", u"2111"},
    {u"étvágy", u"2111"},
    // 90 to 99
    {u"has", u"2111"},
    {u"hát", u"2111"},
    {u"kanál", u"2112"},
    {u"láb", u"2111"},
    {u"pohár", u"2112"},
    {u"toll", u"2111"},
    {u"út", u"2213"},
    {u"híd", u"2213"},
    {u"fürdőkád", u"2211"},
    {u"szekrény", u"3121"},
    // 100 to 109
    {u"étterem", u"3115"},
    {u"kenyér", u"3112"},
    {u"kép", u"3111"},
    {u"bélyeg", u"3111"},
    {u"kerület", u"3111"},
    {u"tej", u"3111"},
    {u"szendvics", u"3111"},
    {u"tér", u"3112"},
    {u"terem", u"3115"},
    {u"pulóver", u"3121"},
    // 110 to 119
    {u"víz", u"3112"},
    {u"mosógép", u"3111"},
    {u"szőnyeg", u"3111"},
    {u"lemez", u"3121"},
    {u"meglepetés", u"3121"},
    {u"síléc", u"3111"},
    {u"üveg", u"3111"},
    {u"fej", u"3111"},
    {u"fül", u"3111"},
    {u"név", u"3112"},
    // 120 to 129
    {u"ing", u"3111"},
    {u"kés", u"3121"},
    {u"kéz", u"3112"},
    {u"könyv", u"3111"},
    {u"levél", u"3112"},
    {u"szék", u"3111"},
    {u"szem", u"3111"},
    {u"lift", u"3211"},
    {u"föld", u"3211"},
    {u"kifli", u"3321"},
    // 130 to 139
    {u"gyümölcs", u"4111"},
    {u"evőeszköz", u"4121"},
    {u"sofőr", u"4221"},
    {u"bőrönd", u"4211"},
    {u"folyó", u"1321"},
    {u"parkoló", u"1321"},
    {u"taxi", u"1321"},
    {u"kávé", u"1321"},
    {u"tejföl", u"4121"},
    {u"kanapé", u"1321"},
    // 140 to 149
    {u"mosdó", u"1321"},
    {u"nappali", u"1321"},
    {u"rádió", u"1321"},
    {u"hajó", u"1321"},
    {u"szalámi", u"1321"},
    {u"étkező", u"4321"},
    {u"kakaó", u"1321"},
    {u"cipő", u"4321"},
    {u"büfé", u"3321"},
    {u"tévé", u"3321"},
    // 150 to 159
    {u"vécé", u"3321"},
    {u"szerkesztő", u"4321"},
    {u"titkárnő", u"4321"},
    {u"táska", u"1421"},
    {u"ceruza", u"1421"},
    {u"cigaretta", u"1421"},
    {u"gyufa", u"1421"},
    {u"iroda", u"1421"},
    {u"kóla", u"1421"},
    {u"magyaróra", u"1421"},
    // 160 to 169
    {u"pogácsa", u"1421"},
    {u"narancslé", u"3311"},
    {u"ruha", u"1421"},
    {u"szoknya", u"1421"},
    {u"anya", u"1721"},
    {u"szoba", u"1421"},
    {u"tea", u"1421"},
    {u"villa", u"1421"},
    {u"torta", u"1421"},
    {u"zsemle", u"3421"},
    // 170 to 179
    {u"zene", u"3421"},
    {u"apa", u"1721"},
    {u"bajusz", u"1121"},
    {u"buszjegy", u"3111"},
    {u"cukor", u"1115"},
    {u"szemüveg", u"3111"},
    {u"hivatal", u"1121"},
    {u"húg", u"1111"},
    {u"influenza", u"1421"},
    {u"injekció", u"1321"},
    // 180 to 189
    {u"jegy", u"3111"},
    {u"labda", u"1421"},
    {u"láz", u"2111"},
    {u"fájdalomcsillapító", u"1321"},
    {u"lázcsillapító", u"1321"},
    {u"öcs", u"5555"},
    {u"panasz", u"1121"},
    {u"pénz", u"3121"},
    {u"recept", u"3211"},
    {u"sütemény", u"3121"},
    // 190 to 199
    {u"szakáll", u"2121"},
    {u"szív", u"3111"},
    {u"szótár", u"2121"},
    {u"vitamin", u"1221"},
    {u"alma", u"1421"},
    {u"ápolónő", u"4321"},
    {u"boldogság", u"1111"},
    {u"bor", u"1121"},
    {u"feleség", u"3111"},
    {u"férj", u"3111"},
    // 200 to 209
    {u"gazdaság", u"1111"},
    {u"háziasszony", u"1121"},
    {u"hónap", u"1211"},
    {u"kórház", u"2111"},
    {u"középiskola", u"1421"},
    {u"kutya", u"1421"},
    {u"motorkerékpár", u"1221"},
    {u"munka", u"1321"},
    {u"munkás", u"1121"},
    {u"névnap", u"1211"},
    // 210 to 218
    {u"nyugalom", u"2115"},
    {u"sör", u"4121"},
    {u"szőlő", u"4321"},
    {u"szükség", u"3111"},
    {u"születésnap", u"1211"},
    {u"tolmács", u"1111"},
    {u"üdítő", u"4321"},
    {u"vőlegény", u"3121"},
    {u"vörösbor", u"1121"},
}};

// Codes as in the bank. báty, nagybátya and fiú change their stems by name (formbuilder.cpp);
// nagynéni and unokaöcs have irregular forms (code 55, as öcs).
constexpr std::array<Entry, lexiconCount> lexicon{{
    {u"igazgatónő", u"4321"},
    {u"testvér", u"3111"},
    {u"báty", u"1721"},
    {u"gyerek", u"3111"},
    {u"fiú", u"2111"},
    {u"kislány", u"1121"},
    {u"haj", u"2111"},
    {u"nagybátya", u"1721"},
    {u"nagynéni", u"5555"},
    {u"unokatestvér", u"3111"},
    {u"unokaöcs", u"5555"},
    {u"unokahúg", u"1111"},
    {u"unoka", u"1421"},
    {u"anyós", u"1121"},
    {u"após", u"1121"},
    {u"fivér", u"3111"},
    {u"vizsga", u"1421"},
}};

// Mass, abstract and one-per-person nouns that no run asks for.
constexpr std::array<int, 34> excluded{27,  36,  60,  63,  64,  66,  71,  72,  79,  85,  89,  90,
                                       91,  101, 105, 110, 117, 138, 144, 146, 161, 174, 178, 179,
                                       182, 187, 190, 191, 196, 197, 210, 212, 213, 218};

// Tests against the table's present size, not nounCount, so an empty table has no rows and the
// grammar's table accepts indexes up to 235.
bool exists(const NounTable& bank, int index) {
  return index >= 0 && index < static_cast<int>(bank.size());
}

}  // namespace

void fillNounBank(NounTable& bank) {
  // Without this a second fill would append the nouns again behind the old rows, blanked ones
  // included.
  bank.clear();
  bank.reserve(entries.size());
  for (const Entry& entry : entries)
    bank.push_back({QString::fromUtf16(entry.noun), QString::fromUtf16(entry.code)});
}

void fillGrammarNouns(NounTable& nouns) {
  // This has to come first, since it clears the table; the lexicon then lands right behind the
  // bank, with igazgatónő at 219 and vizsga at 235.
  fillNounBank(nouns);
  nouns.reserve(grammarNounCount);
  for (const Entry& entry : lexicon)
    nouns.push_back({QString::fromUtf16(entry.noun), QString::fromUtf16(entry.code)});
}

// Blanks by index, so on an empty table it does nothing. Running it twice does no harm.
void takeOutExcluded(NounTable& bank) {
  for (int index : excluded) blank(bank, index);
}

// A blanked row and a row that does not exist both give empty text; a caller that must tell them
// apart can look at the code, which only the missing row lacks.
QString nounAt(const NounTable& bank, int index) {
  return exists(bank, index) ? bank[index].noun : QString();
}

// Still answers for a blanked row, so the class of a noun can be read after it has left play.
QString codeAt(const NounTable& bank, int index) {
  return exists(bank, index) ? bank[index].code : QString();
}

// Rests on nounAt, so an index outside the table counts as out of play and callers need no range
// check of their own.
bool inPlay(const NounTable& bank, int index) {
  return !nounAt(bank, index).isEmpty();
}

void blank(NounTable& bank, int index) {
  // Only the noun is cleared and the row stays, because removing it would shift the indexes of all
  // rows after it.
  if (exists(bank, index)) bank[index].noun.clear();
}

// Both ends are included, and lo above hi gives 0. After a fill and takeOutExcluded, 0 to 218
// gives 219 - 34 = 185, and 0 to 47 gives 46, since 27 and 36 are out.
int countInPlay(const NounTable& bank, int lo, int hi) {
  int count = 0;
  for (int index = lo; index <= hi; ++index)
    if (inPlay(bank, index)) ++count;
  return count;
}

// Drawing leaves the row in play, so the same index can come up again until the caller blanks it.
std::optional<int> drawInPlay(const NounTable& bank, int lo, int hi) {
  // Picking among the rows in play gives each of them the same chance as drawing from the whole
  // range until a row in play comes up, and it always ends.
  std::vector<int> candidates;
  // Collects row indexes, not nouns: with 27 blanked, the range 26 to 28 gives the candidates 26
  // and 28.
  for (int index = lo; index <= hi; ++index)
    if (inPlay(bank, index)) candidates.push_back(index);
  // Has to come before the draw: with no candidates last would be -1, and std::clamp needs a lower
  // bound that is not above the upper one.
  if (candidates.empty()) return std::nullopt;
  const int last = static_cast<int>(candidates.size()) - 1;
  // The number picked is a position among the candidates, not a row: with candidates 26 and 28,
  // picking 1 returns row 28. The clamp keeps the position within the list whatever pick returns,
  // so at() cannot throw.
  return candidates.at(std::clamp(ui::pick(0, last), 0, last));
}

}  // namespace possessive
