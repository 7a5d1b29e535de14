#pragma once
// The system's own texts, each written once. Line breaks are kept as the
// stored "\r\n"; displayText() (prompts.h) turns them into line feeds.
// Texts the program refers to by number are in the numbered table below;
// the others are named constants. Texts of a single series or part live in
// that part's folder; only texts shared by several parts are kept here.

#include <QString>
#include <QStringView>

#include <initializer_list>
#include <utility>

namespace odra::texts {

// Numbered texts: the value of each name is the text's number.
enum class Id : int {
    NoLearnerYet = 5999,       // "Il n'y a pas encore d'inscrit !!!"
    DeletionInProgress = 6000, // "Suppression en cours..."
    TransferInProgress = 6001, // "Transfert en cours..."
    WillBeDeletedMale = 6005,  // "va être supprimé..."
    HouseholdFull = 6006,      // the enrolment dialog's own guard
    RepairHint = 102,          // status-bar hint of the repair command
    SilhouetteFontMissing = 12010, // the silhouette font could not be installed
    // Status-bar hints of the main window's commands (number = command).
    TrainingHint = 43,
    HistoryHint = 49,
    FreeChoiceHint = 45,
    EnrolHint = 71,
    ViewLearnerHint = 107,
    DeleteLearnersHint = 108,
    BackupScheduleHint = 101,
    QuitHint = 42,
    AboutHint = 24346,
    MakerPresentationHint = 23013,
    ForumHint = 11844,
    WebPagesHint = 11842,
    ManagementHelpHint = 23007,
    TrainingHelpHint = 23008,
    FreeChoiceHelpHint = 23009,
    HistoryHelpHint = 23010,
    CreditsHint = 23011,
    SeriesAHelpHint = 23000,
    SeriesBHelpHint = 23001,
    SeriesCHelpHint = 23002,
    SeriesDHelpHint = 23003,
    SeriesEHelpHint = 23004,
    SeriesFHelpHint = 23005,
    SeriesTHelpHint = 23006,
    ReadingHelpHint = 6350,
    HelpingHelpHint = 11845,
    HelpOnHelpHint = 24345,
};

// The text of a number; empty for a number without text.
QString text(Id id);
QString text(int number);

// Each part registers its own numbered texts once at start-up; a number
// registered again takes the new text.
void registerTexts(std::initializer_list<std::pair<int, QString>> numbered);

// One text in both forms of address.
struct AddressedText
{
    QStringView formal;   // "vous"
    QStringView familiar; // "tu"
};

// Buttons named alike in several parts.
inline constexpr QStringView kOk = u"OK";
inline constexpr QStringView kQuit = u"&Quitter";
inline constexpr QStringView kHelp = u"&Aide";

// Captions.
inline constexpr QStringView kFileProblemTitle = u"Pb de fichiers";
inline constexpr QStringView kErrorTitle = u"Erreur";
inline constexpr QStringView kWarningTitle = u"ATTENTION";

// The roster held by another workstation, also met by the results store.
inline constexpr QStringView kRosterLockedRead =
    u"Accès refusé à un fichier déjà ouvert sur un autre poste. (L)";

// A result that could not be stored, in the store and in the series.
inline constexpr QStringView kResultsNotSaved =
    u"Le résultat n'a pas pu être enregistré dans le fichier :\r\n";

// A question file that cannot be opened, in the charts and the cover window.
inline constexpr QStringView kQuestionFileUnreadable =
    u"Le fichier qui contient les questions ne peut pas être ouvert...";

// Help viewer.
inline constexpr QStringView kHelpBack = u"Précédent";
inline constexpr QStringView kHelpForward = u"Suivant";
inline constexpr QStringView kHelpContents = u"Sommaire";
inline constexpr QStringView kHelpWindowTitle = u"Aide d'ODRA"; // for a page without a title
inline constexpr QStringView kHelpFileMissing = u"Le fichier d'aide est introuvable ou illisible :\r\n";

} // namespace odra::texts
