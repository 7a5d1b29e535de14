#pragma once
// Documents open in the desktop's own viewer; programs start detached.

#include "platform/launcher.h"

namespace odra {

class DesktopLauncher final : public Launcher
{
public:
    bool openDocument(const QString &path, const QString &anchor) override;
    bool startProgram(const QString &program, const QStringList &arguments,
                      const QString &workingDirectory) override;
    bool openWebPage(const QString &url) override;
};

} // namespace odra
