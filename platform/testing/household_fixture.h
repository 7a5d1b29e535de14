#pragma once
// A fresh household for one test: an empty start directory and data root in a
// temporary folder, a manual clock, scripted message boxes and a file system
// that can be told to fail. Everything is put back at the end of the test.

#include "platform/environment.h"
#include "platform/testing/faulty_file_system.h"
#include "platform/testing/recording_launcher.h"
#include "platform/testing/scripted_prompts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace odra::testing {

class HouseholdTest : public ::testing::Test
{
protected:
    HouseholdTest();
    ~HouseholdTest() override;

    QString start() const;          // the start directory
    QString library(int level) const;
    // Writes a file under the given root, creating folders.
    static void writeFile(const QString &path, const QByteArray &data);
    static QByteArray readFile(const QString &path);

    QTemporaryDir temp;
    ManualClock clock;
    ScriptedPrompts prompts;
    FaultyFileSystem files;
    RecordingLauncher launcher;
    int terminatedWith = -1; // exit code the program would have ended with

private:
    ScopedEnvironment m_scope;
};

} // namespace odra::testing
