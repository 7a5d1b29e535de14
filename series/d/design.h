#pragma once
// The exercise dialog as designed, in design pixels: 632 × 471, the document
// area on the left (silhouette frame, or one page of the full text), the
// countdown, instruction, question and clues on the right. The window scales
// it whole to the screen; the atelier sizes the zones of each text for it.

#include <QRect>
#include <QSize>

#include <cmath>

namespace odra::exo_d::design {

inline constexpr QSize kDialog{632, 471};
inline constexpr int kRedFrame = 4;

// Silhouette frame 1400 and the page frames 1395, 1396 share the document area.
inline constexpr QRect kDocumentArea{10, 10, 420, 451};

// One page of the silhouette; two pages stand side by side, centred.
inline constexpr int kSilhouettePageWidth = 200;
inline constexpr int kSilhouetteMaxPageHeight = 437;
// One page of the full text: the document area's width, any height (the
// page is shifted to show the zone the learner opened).
inline constexpr int kFullPageWidth = 420;

// Right column.
inline constexpr QRect kCountdown{440, 10, 182, 30};
inline constexpr QRect kInstruction{440, 46, 182, 108};
inline constexpr QRect kQuestionGroup{440, 160, 182, 148};
inline constexpr QRect kClueBox{440, 314, 182, 108};
inline constexpr QRect kQuit{522, 428, 100, 30};

// A design rectangle on the screen, `k` screen pixels to a design pixel.
inline QRect scaled(const QRect &r, double k)
{
    return QRect(int(std::lround(r.x() * k)), int(std::lround(r.y() * k)), int(std::lround(r.width() * k)),
                 int(std::lround(r.height() * k)));
}

} // namespace odra::exo_d::design
