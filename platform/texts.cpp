/*
 * Keeps the table of numbered texts: a QHash from number to text, filled on first use with the
 * platform's built-in entries. registerTexts then extends or overwrites it, and both text
 * overloads read it. The table lives in a function-local static returned by reference, so every
 * caller in the process sees the same map and each registration shows in later lookups. The Id
 * overload only converts to int and defers to the int one.
 */
#include "platform/texts.h"

#include <QHash>

namespace odra::texts {

namespace {

QHash<int, QString> &table()
{
    // A function-local static is built once, on the first call, and C++ makes that first
    // initialisation thread-safe. Reaching it through a function also means a registerTexts call
    // from another file's start-up code never finds it unbuilt.
    static QHash<int, QString> numbered = [] {
        // Keys are the enum's int values, so a raw number and its Id name reach the same entry:
        // text(43) and text(Id::TrainingHint) give the same string.
        QHash<int, QString> table{
            {int(Id::NoLearnerYet), QStringLiteral("Il n'y a pas encore d'inscrit !!!")},
            {int(Id::DeletionInProgress), QStringLiteral("Suppression en cours...")},
            {int(Id::TransferInProgress), QStringLiteral("Transfert en cours...")},
            {int(Id::WillBeDeletedMale), QStringLiteral("va être supprimé...")},
            {int(Id::HouseholdFull),
             QStringLiteral("Inscription impossible : \r\nla famille compte déjà sept inscrits.\r\n"
                            "Supprimez un inscrit pour en inscrire un autre.")},
            {int(Id::RepairHint),
             QStringLiteral("Permet de remédier au message : Impossible de faire une série, cet individu est déjà.")},
            {int(Id::SilhouetteFontMissing),
             QStringLiteral("Impossible de charger la police de Caractère SILHOUETTE\r\n"
                            "Recopiez là depuis vos disquettes d'installation")},
            {int(Id::TrainingHint), QStringLiteral("Entraînement : choisissez votre nom, puis faites la série suivante de votre parcours.")},
            {int(Id::HistoryHint), QStringLiteral("Historique : refaire le dernier exercice d'une série, dans les mêmes conditions.")},
            {int(Id::FreeChoiceHint), QStringLiteral("Exercice au choix : refaire un exercice d'une série déjà faite.")},
            {int(Id::EnrolHint), QStringLiteral("Inscrire une nouvelle personne de la famille (sept inscrits au plus).")},
            {int(Id::ViewLearnerHint), QStringLiteral("Voir où en est un inscrit, ses résultats et sa fiche.")},
            {int(Id::DeleteLearnersHint), QStringLiteral("Supprimer un ou plusieurs inscrits, avec leurs résultats.")},
            {int(Id::BackupScheduleHint), QStringLiteral("Choisir tous les combien de jours les résultats sont sauvegardés.")},
            {int(Id::QuitHint), QStringLiteral("Quitter ODRA (la sauvegarde des résultats se fait si elle est prévue).")},
            {int(Id::AboutHint), QStringLiteral("Version d'ODRA et droits d'auteur.")},
            {int(Id::MakerPresentationHint), QStringLiteral("Diaporama de présentation de l'KVB.")},
            {int(Id::ForumHint), QStringLiteral("Ouvrir le forum sur ODRA dans votre navigateur.")},
            {int(Id::WebPagesHint), QStringLiteral("Ouvrir les pages Web d'ODRA dans votre navigateur.")},
            {int(Id::ManagementHelpHint), QStringLiteral("Aide sur la gestion : inscriptions, suppressions, sauvegardes.")},
            {int(Id::TrainingHelpHint), QStringLiteral("Aide sur l'entraînement.")},
            {int(Id::FreeChoiceHelpHint), QStringLiteral("Aide sur les exercices au choix.")},
            {int(Id::HistoryHelpHint), QStringLiteral("Aide sur l'historique.")},
            {int(Id::CreditsHint), QStringLiteral("Celles et ceux qui ont réalisé ODRA.")},
            {int(Id::SeriesAHelpHint), QStringLiteral("Diaporama de présentation de la série A.")},
            {int(Id::SeriesBHelpHint), QStringLiteral("Diaporama de présentation de la série B.")},
            {int(Id::SeriesCHelpHint), QStringLiteral("Diaporama de présentation de la série C.")},
            {int(Id::SeriesDHelpHint), QStringLiteral("Diaporama de présentation de la série D.")},
            {int(Id::SeriesEHelpHint), QStringLiteral("Diaporama de présentation de la série E.")},
            {int(Id::SeriesFHelpHint), QStringLiteral("Diaporama de présentation de la série F.")},
            {int(Id::SeriesTHelpHint), QStringLiteral("Diaporama de présentation de la série T Jeunesse.")},
            {int(Id::ReadingHelpHint), QStringLiteral("Comment lit-on ? Quelques explications sur l'acte de lecture.")},
            {int(Id::HelpingHelpHint), QStringLiteral("Conseils aux adultes qui accompagnent un lecteur.")},
            {int(Id::HelpOnHelpHint), QStringLiteral("Comment se servir de l'aide d'ODRA.")},
        };
        return table;
    }();
    return numbered;
}

} // namespace

// QHash::value returns an empty QString for a number with no entry and, unlike operator[], adds
// nothing, so lookups never grow the table.
QString text(int number) { return table().value(number); }

// Only a cast, so both overloads always agree.
QString text(Id id) { return text(int(id)); }

// Pairs are applied in list order, and insert replaces the value of a key already present, so the
// last pair wins. A list {{7, a}, {7, b}} leaves b, and a part can override a built-in number such
// as 5999.
void registerTexts(std::initializer_list<std::pair<int, QString>> numbered)
{
    for (const auto &[number, text] : numbered)
        table().insert(number, text);
}

} // namespace odra::texts
