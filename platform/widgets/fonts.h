#pragma once
// The silhouette font: every word drawn in it shows only its outline, and
// takes exactly the room it takes in the clear-text serif font.

#include <QFont>

namespace odra {

inline constexpr auto kSilhouetteFamily = "OmbrettE KVB";
// The clear-text font the silhouettes are measured on (Times New Roman metrics).
inline constexpr auto kClearTextFamily = "Liberation Serif";

// Makes the installation's silhouette font available to the program, in
// place of any copy installed before. When it cannot, tells the user (text
// 12010) and returns false; the program goes on, the silhouettes then come
// out in another font.
bool installSilhouetteFont();

// The program's two clear-text fonts: Times New Roman and Arial where they
// are installed, else the Liberation fonts that share their metrics.
QFont serifFont(int points, bool bold = false);
QFont sansFont(int points, bool bold = false);

} // namespace odra
