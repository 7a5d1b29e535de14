#pragma once
// Documents open in the desktop's own viewer; programs start detached.

#include "platform/launcher.h"

class QUrl;

namespace odra {

class DesktopLauncher final : public Launcher
{
public:
    // `opener` opens documents and web addresses with the desktop's
    // programs: a name searched on PATH, or a path.
    explicit DesktopLauncher(QString opener = QStringLiteral("xdg-open"));

    bool openDocument(const QString &path, const QString &anchor) override;
    bool startProgram(const QString &program, const QStringList &arguments,
                      const QString &workingDirectory) override;
    bool openWebPage(const QString &url) override;

private:
    bool openWithDesktop(const QUrl &address, const QString &failure);

    QString m_opener;
};

} // namespace odra
