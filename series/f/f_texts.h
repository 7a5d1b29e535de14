#pragma once
// Series F's texts. The numbered ones (the number is the constant's value)
// are registered by registerSeriesFTexts() and read with texts::text(number);
// the others are named constants. "\r\n" line breaks are kept as stored and
// shown through displayText().

#include "platform/texts.h"

#include <QStringView>

namespace odra::texts {

// The incomplete card: "%" takes the subject, "$" the verb ending.
inline constexpr int kSeriesFIncompleteCard = 897;
// Every answer of the card is right: the remaining views are shown at once.
inline constexpr int kSeriesFCardComplete = 32001;
// Help boxes of the card's groups and of views 1 to 3.
inline constexpr int kSeriesFHelpSupport = 15019;
inline constexpr int kSeriesFHelpTitle = 15020;
inline constexpr int kSeriesFHelpKeyWords = 15021;
inline constexpr int kSeriesFHelpSummary = 15022;
inline constexpr int kSeriesFHelpView1 = 15040;
inline constexpr int kSeriesFHelpView2 = 15041;
inline constexpr int kSeriesFHelpView3 = 15042;

void registerSeriesFTexts();

// Message_F with the learner's form of address put in.
QString seriesFIncompleteCard(bool formal);

inline constexpr QStringView kSeriesFCaption = u"Série F";
inline constexpr QStringView kSeriesFReplayCaption = u"Série F — historique";
inline constexpr QStringView kSeriesFCardCaption = u"Fiche d'indexation";
inline constexpr QStringView kSeriesFHelpCaption = u"Aide";
inline constexpr QStringView kSeriesFRereadFamiliar = u"\r\nVeux-tu relire ce texte\u00A0?";
inline constexpr QStringView kSeriesFRereadFormal = u"\r\nVoulez-vous relire ce texte\u00A0?";
inline constexpr QStringView kSeriesFTextUnreadable =
    u"Le fichier qui contient le TEXTE ne peut pas être ouvert…";
inline constexpr QStringView kSeriesFCardUnreadable =
    u"Le fichier qui contient les aides ne peut pas être ouvert…";
inline constexpr QStringView kSeriesFDamaged = u" (il est incomplet ou abîmé)";
inline constexpr QStringView kSeriesFHistoryUnreadable =
    u"Le dernier exercice de la série F ne peut pas être relu\u00A0: son historique manque ou est abîmé.";
inline constexpr QStringView kSeriesFPassLabel = u"Passage n°";
inline constexpr QStringView kSeriesFValidate = u"&Valider";
inline constexpr QStringView kSeriesFCard = u"&Fiche";
inline constexpr QStringView kSeriesFEnd = u"F&in";
inline constexpr QStringView kSeriesFTitleCaption = u"Titre de l'extrait\u00A0:";

} // namespace odra::texts
