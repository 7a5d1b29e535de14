/*
 * Connects the backup check to the schedule dialog: checkBackup asks through a lambda that opens
 * Gestion_Sauve over the main window and turns any close without OK into nullopt.
 */
#include "shell/maintenance/maintenance_commands.h"

#include "shell/maintenance/gestion_sauve.h"

namespace odra::maintenance {

bool runBackupCheck(QWidget *mainFrame, BackupCheckMode mode)
{
    return checkBackup(mode, [mainFrame, mode](QDate base, int period) -> std::optional<delai_sauvegarde> {
        Gestion_Sauve dialog(mainFrame, base.day(), base.month(), base.year(), period, mode);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.schedule();
    });
}

} // namespace odra::maintenance
