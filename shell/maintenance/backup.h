#pragma once
// The automatic backup of the household's results: when it runs, and the
// copy of RESULTAT into RESULTAT/SAUVE. The schedule (date of the next backup
// and period in days) is kept by the results store (Lit_Delai, Ecrit_Delai).

#include "records/schedule.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace odra::maintenance {

enum class BackupCheckMode {
    Menu, // "Gestion des sauvegardes automatiques": the schedule only
    Exit, // leaving the program: the schedule the first time, then the copy
};

// The periods offered, in days, and the one proposed the first time.
inline constexpr int kShortestPeriod = 1;
inline constexpr int kLongestPeriod = 21;
inline constexpr int kFirstPeriod = 8;

// Asks the user for the schedule, starting from the base date and period.
// The schedule chosen, or nullopt when the question was closed without OK.
using ScheduleQuestion = std::function<std::optional<delai_sauvegarde>(QDate base, int period)>;

// The date of the next backup for a period counted from base.
QDate nextBackupDate(QDate base, int period);

// The backup check. Menu mode asks for the schedule from today and stores it;
// it never copies. Exit mode asks the same way when no schedule is set yet,
// then copies; with a schedule set it asks nothing (see backup.cpp for when
// it copies). True when the copy ran.
bool checkBackup(BackupCheckMode mode, const ScheduleQuestion &ask);

// Copies every file of RESULTAT into RESULTAT/SAUVE under the same name,
// and the files of each series folder RESULTAT/SERIE_X into SAUVE/SERIE_X,
// replacing older copies. A file that cannot be copied is passed over
// without a message. Returns how many files were copied.
int copyResultsToBackup();

// True for what an interrupted save of one of the household's files leaves
// beside it ("LES_NOMS.GES.AbC123"); such a file is never backed up.
bool isLeftoverOfInterruptedSave(const QString &fileName);

} // namespace odra::maintenance
