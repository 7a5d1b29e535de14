#pragma once
// The silhouette font: every word drawn in it shows only its outline, and
// takes exactly the room it takes in the clear-text serif font.

namespace odra {

inline constexpr auto kSilhouetteFamily = "OmbrettE KVB";
// The clear-text font the silhouettes are measured on (Times New Roman metrics).
inline constexpr auto kClearTextFamily = "Liberation Serif";

// Makes the installation's silhouette font available to the program, in
// place of any copy installed before. When it cannot, tells the user (text
// 12010) and returns false; the program goes on, the silhouettes then come
// out in another font.
bool installSilhouetteFont();

} // namespace odra
