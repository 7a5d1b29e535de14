#pragma once
// The results store: its texts.

#include "platform/texts.h"

#include <QStringView>

namespace odra::texts {

// Results store.
inline constexpr QStringView kResultsLocked =
    u"Accès refusé à un fichier de résultats déjà ouvert sur un autre poste :\r\n";
inline constexpr QStringView kResultsUnreadable =
    u"Le fichier de résultats est abîmé et ne peut pas être lu :\r\n";

} // namespace odra::texts
