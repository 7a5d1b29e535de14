#pragma once
// French typography of a text shown to a reader: a non-breaking space
// (U+00A0) before ; : ! ? and inside « », and the ellipsis character in
// place of three dots. The atelier applies it to what it compiles, so the
// authors of the data can type plain spaces.

#include <QString>
#include <QStringView>

namespace odra {

inline constexpr QChar kNoBreakSpace(0x00A0);
inline constexpr QChar kNarrowNoBreakSpace(0x202F);
inline constexpr QChar kEllipsis(0x2026);

// The text with the spaces set. Only spaces already typed before ; : ! ?
// are changed (so "12:30", "http://" and "%1:" stay as they are); a
// guillemet always gets its space.
QString frenchTypography(QStringView text);

} // namespace odra
