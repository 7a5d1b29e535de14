#pragma once
// A small Series E hole and a twelve-hole help file built in memory.

#include "records/series_e_help.h"

namespace odra::exo_e::testing {

// "abeilles": every list of the help record has an entry.
inline Aide_E_Trou beeHole()
{
    Aide_E_Trou h;
    h.expected = QStringLiteral("abeilles");
    h.pattern = QStringLiteral("abe*lles");
    h.related = true;
    h.presence = QStringLiteral("Un nom qui désigne des insectes.");
    h.nature = QStringLiteral("Nom commun.");
    h.genderNumber = QStringLiteral("Féminin pluriel.");
    h.wrong = QStringLiteral("guêpes,mouches,fourmis");
    h.synonyms = {QStringLiteral("butineuses/but*neuses"), QStringLiteral("avettes")};
    h.otherGender = {QStringLiteral("abeillons")};
    h.otherNumber = {QStringLiteral("abeille")};
    h.possible = {QStringLiteral("ouvrières/ouv*ières"), QStringLiteral("insectes")};
    h.apostrophe = {QStringLiteral("l’abeille")};
    h.modeTense = {QStringLiteral("abeillaient")};
    h.category = 2;
    return h;
}

// Twelve holes: "mot0" … "mot11", categories 0, 1, 2, 0, 1, 2, … (no hole
// of categories 3..9), hole 0 with the related-words and presence helps.
inline Aide_E twelveHoles()
{
    Aide_E help;
    for (int i = 0; i < Aide_E::kHoles; ++i) {
        Aide_E_Trou &h = help.holes[std::size_t(i)];
        h.expected = QStringLiteral("mot%1").arg(i);
        h.wrong = QStringLiteral("faux%1,autre,encore").arg(i);
        h.category = i % 3;
    }
    help.holes[0].related = true;
    help.holes[0].presence = QStringLiteral("présence");
    help.holes[0].nature = QStringLiteral("nature");
    help.holes[0].synonyms[0] = QStringLiteral("vocable");
    help.holes[0].otherNumber[0] = QStringLiteral("mots0");
    return help;
}

} // namespace odra::exo_e::testing
