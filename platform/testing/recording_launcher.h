/*
 * Test double of the launcher: each request is appended to a public list in call order, and every
 * call answers with the shared succeed flag, so a test can check what was asked and how the caller
 * copes with a failure.
 */
#pragma once
// Test double of the launcher: remembers what it was asked to open.

#include "platform/launcher.h"

#include <QList>

namespace odra::testing {

class RecordingLauncher final : public Launcher
{
public:
    struct Opened
    {
        QString path;
        QString anchor;
    };

    bool openDocument(const QString &path, const QString &anchor) override
    {
        opened.append({path, anchor});
        return succeed;
    }
    bool startProgram(const QString &program, const QStringList &arguments, const QString &) override
    {
        // The program comes first and its arguments follow in one list; the working-folder
        // argument is not recorded.
        started.append(QStringList{program} + arguments);
        return succeed;
    }
    bool openWebPage(const QString &url) override
    {
        webPages.append(url);
        return succeed;
    }

    QList<Opened> opened;
    QList<QStringList> started;
    QStringList webPages;
    bool succeed = true;
};

} // namespace odra::testing
