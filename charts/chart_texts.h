/*
 * French messages for the results charts' buttons, errors and print job, kept as string-view
 * constants and turned into QString where shown.
 */
#pragma once
// The results charts: their texts.

#include "platform/texts.h"

#include <QStringView>

namespace odra::texts {

// Results charts.
inline constexpr QStringView kPrintFromRoster =
    u"Pour imprimer, il faut aller dans la visualisation des inscrits du menu [Gestion]";
inline constexpr QStringView kNoFileType = u"Pas de type de fichiers !!!";
inline constexpr QStringView kChartPrintJob = u"Impression Graphique ODRA";
// Ends with a line break because the file's path is appended after it.
inline constexpr QStringView kChartNotSaved = u"Le graphique n'a pas pu être enregistré dans le fichier :\r\n";
inline constexpr QStringView kChartNotPrinted = u"Le graphique n'a pas pu être imprimé.";

} // namespace odra::texts
