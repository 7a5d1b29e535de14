#pragma once
// The frame of every exercise window: four coloured bands on white, light blue
// on top, light green on the right, light red below and light yellow on the
// left. The follow-up and cover windows draw the same bands on their own
// background.

class QPainter;
class QRect;

namespace odra {

inline constexpr int kFrameBand = 14;

// White over `area`, then the four bands inside its edges.
void paintExerciseFrame(QPainter &painter, const QRect &area, int band = kFrameBand);

// The bands of a whole window (`area` its rect()), also where a fractional
// scale leaves part of a device pixel past its last logical pixel.
void paintWindowBands(QPainter &painter, const QRect &area, int band = kFrameBand);

// The four bands alone, over whatever is already painted. Each band runs the
// whole length of its side, drawn top, right, bottom, left, so the corners
// take the later colour.
void paintFrameBands(QPainter &painter, const QRect &area, int band);

} // namespace odra
