#pragma once
// Series A: named texts. Included by texts.h; numbered texts of this part
// are registered by addSeriesATexts() (texts_series_a.cpp).

#include <QStringView>

namespace odra::texts {

} // namespace odra::texts
