#include "shell/maintenance/repair.h"

#include "platform/directories.h"
#include "platform/environment.h"
#include "platform/texts.h"
#include "results_store/busy_flags.h"
#include "shell/maintenance/maintenance_texts.h"

namespace odra::maintenance {

namespace {

void tell(QWidget *owner, QStringView title, QStringView text, Icon icon)
{
    Message message;
    message.title = title.toString();
    message.text = text.toString();
    message.icon = icon;
    message.owner = owner;
    env().prompts().show(message);
}

} // namespace

void runRepair(QWidget *owner)
{
    // Elsewhere than on a fixed disk other workstations may share the
    // household; a learner training there right now would be freed too.
    if (env().files().driveKind(dirs::startDirectory()) != DriveKind::Fixed)
        tell(owner, texts::kWarningTitle, texts::kRepairNobodyWorking, Icon::Stop);

    if (rebuildBusyFlags() == BusyFlagsRebuild::Rebuilt)
        tell(owner, {}, texts::kRepairDone, Icon::Information);
    else
        tell(owner, {}, texts::kRepairImpossible, Icon::Information);
}

} // namespace odra::maintenance
