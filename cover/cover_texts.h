/*
 * French captions and messages for the book cover dialog and the network dialog, as compile-time
 * string views turned into QString where they are used. An '&' in a button caption marks its
 * keyboard mnemonic.
 */
#pragma once
// The book cover window: its texts.

#include "platform/texts.h"

#include <QStringView>

namespace odra::texts {

// Book cover window.
inline constexpr QStringView kCoverTitle = u"Le livre";
inline constexpr QStringView kCoverBefore = u"Le texte qui va suivre est extrait de :";
inline constexpr QStringView kCoverAfter = u"Le texte précédent est extrait de :";
inline constexpr QStringView kCoverBookTitle = u"Titre";
inline constexpr QStringView kCoverAuthor = u"Auteur/Illustrateur";
inline constexpr QStringView kCoverPublisher = u"Éditions/Collection";
inline constexpr QStringView kCoverFirstSentence = u"Première phrase du texte :";
inline constexpr QStringView kCoverPrint = u"&Imprimer";
inline constexpr QStringView kCoverNetwork = u"&Réseau";
inline constexpr QStringView kCoverPrintJob = u"Impression";
inline constexpr QStringView kCoverCatalogueUnreadable = u"Le fichier qui contient les aides ne peut pas être ouvert...";
// readReference fills %1 with the text number and then appends the catalogue path.
inline constexpr QStringView kCoverReferenceMissing =
    u"La référence du texte %1 manque dans le fichier :\r\n"; // %1: the text number; the path follows
inline constexpr QStringView kCoverNotPrinted = u"La référence du livre n'a pas pu être imprimée.";
inline constexpr QStringView kNetworkTitle = u"Réseau";
// networkText puts this heading between the dash rule and the first bullet.
inline constexpr QStringView kNetworkHeading = u"RÉSEAU : ";

} // namespace odra::texts
