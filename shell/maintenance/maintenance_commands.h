#pragma once
// The maintenance commands of the main window: the backup check (menu item
// "Gestion des sauvegardes automatiques", and leaving the program) with the
// schedule dialog, and the repair of the busy flags.

#include "shell/maintenance/backup.h"
#include "shell/maintenance/repair.h"

class QWidget;

namespace odra::maintenance {

// The backup check with the dialog Gestion_Sauve over mainFrame. True when
// the copy ran.
bool runBackupCheck(QWidget *mainFrame, BackupCheckMode mode);

} // namespace odra::maintenance
