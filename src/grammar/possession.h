#pragma once

namespace grammar {

// The two kinds of possessive form: one thing owned or several.
enum class Possession {
  none,      // no possessive form is asked
  singular,  // singular possession: my house, házam
  plural,    // plural possession: my houses, házaim
};

// How many kinds of possessive form there are: singular and plural.
inline constexpr int possessionKinds = 2;

// Singular for plural, plural for any other.
constexpr Possession otherKind(Possession kind) {
  return kind == Possession::plural ? Possession::singular : Possession::plural;
}

}  // namespace grammar
