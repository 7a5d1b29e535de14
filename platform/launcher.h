#pragma once
// Opening documents and starting outside programs (help pages, slide shows,
// web pages). The program installs the desktop's launcher; tests a recording
// one.

#include <QString>
#include <QStringList>

namespace odra {

class Launcher
{
public:
    virtual ~Launcher() = default;
    // Opens a local document with its viewer: help files (*.hlp, HTML pages)
    // in the program's own help viewer at topic `anchor`, anything else with
    // the desktop's viewer. False when it could not be opened; for a file
    // that exists, the user has then been told why (no viewer installed, a
    // help page unreadable).
    virtual bool openDocument(const QString &path, const QString &anchor = {}) = 0;
    // Starts a program without waiting for it.
    virtual bool startProgram(const QString &program, const QStringList &arguments,
                              const QString &workingDirectory) = 0;
    // Opens a web address in the desktop's browser, without waiting for it;
    // when no browser is installed the user is told so.
    virtual bool openWebPage(const QString &url) = 0;
};

} // namespace odra
