#pragma once

#include <QIcon>
#include <QPixmap>

// The program's pictures, drawn at run time so that they stay crisp at any scale.
namespace ui {

// Possessor person 1 to 6: a stick figure whose head is the digit 1, 2 or 3; persons 4 to 6 are
// two such figures side by side. 32 by 32 logical pixels; any other number gives the empty picture.
QPixmap personPicture(int person, qreal devicePixelRatio = 1.0);

// The program icon: a telephone, painted at each size when a window first asks for that size.
QIcon programIcon();
QPixmap telephonePicture(int size, qreal devicePixelRatio = 1.0);

// The three frames of the About window's animation.
QPixmap logoFrame(int frame, int size, qreal devicePixelRatio = 1.0);

// The book of the About window.
QPixmap bookPicture(int size, qreal devicePixelRatio = 1.0);

// The frames of a launch button's animated picture.
QPixmap launchFrame(int frame, int size, qreal devicePixelRatio = 1.0);
inline constexpr int launchFrameCount = 4;

}  // namespace ui
