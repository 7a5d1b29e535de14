#pragma once
// The pictures of the deletion, position and follow-up windows, drawn by the
// program itself.

#include <QPixmap>

namespace odra::follow_up {

// Question before a learner is deleted: a bin with a red cross.
QPixmap deletionPicture();
// Position of a learner: a rising bar chart.
QPixmap positionPicture();
// The learner's library: a pile of bright picture books for the youth
// library (1), a shelf of tall books for the adult one (2).
QPixmap libraryPicture(int level);
// The follow-up window's emblem: a family of three.
QPixmap familyPicture();

// The follow-up window's opening animation: an open book whose pages turn,
// frame `frame` of `frames`.
inline constexpr int kAnimationFrames = 36;
QPixmap animationFrame(int frame, int frames = kAnimationFrames);

} // namespace odra::follow_up
