#pragma once

#include <QString>

// The particulars that the About window names. Change them here.
namespace about {

inline const QString textbookTitle = QStringLiteral("A Sample Course of Hungarian");
inline const QString textbookAuthors = QStringLiteral("A. Author and B. Author");
inline const QString textbookPublisher = QStringLiteral("Example Press");
// Follows the publisher directly, so it brings its own separator.
inline const QString textbookPlaceAndYears = QStringLiteral(", Sampletown, 2000-2001");
inline const QString creditLine = QStringLiteral("Programmed by the Zumbó team, Sampletown, 2001");
inline const QString brandName = QStringLiteral("Example Soft");
inline const QString webAddress = QStringLiteral("https://www.example.org");
inline const QString toolName = QStringLiteral("C++ and Qt 6");
inline const QString contactAddress = QStringLiteral("contact@example.org");

}  // namespace about
