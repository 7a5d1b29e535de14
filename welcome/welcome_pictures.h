#pragma once
// Pictures the welcome windows draw themselves: the splash picture used when
// the installation's one is missing, and the frames of the little animation
// of the first-advice window.

#include <QSize>

class QPainter;

namespace odra::welcome {

inline constexpr int kAnimationFrames = 21;
inline constexpr int kAnimationSide = 32;

// Fills a picture of `size` from (0, 0).
void drawDefaultSplashPicture(QPainter &painter, QSize size);

// Frame `frame` (0 .. kAnimationFrames - 1) of a book whose page turns, in a
// 32 x 32 square from (0, 0).
void drawAnimationFrame(QPainter &painter, int frame);

} // namespace odra::welcome
