/*
 * Holds one process-wide Environment whose services start as fallbacks: a system clock, prompts
 * that write to stderr, the real file system and a launcher that opens nothing. Each setter
 * replaces a service, and a null pointer restores its fallback, so the accessors never dereference
 * null. ScopedEnvironment copies the whole Environment when constructed and assigns it back when
 * destroyed, undoing every change made in between.
 */
#include "platform/environment.h"

#include <QTextStream>

#include <cstdlib>

namespace odra {

namespace {

// Used until the program installs its own message boxes: a library run
// without a window (a command-line tool) still reports its messages.
class ConsolePrompts final : public Prompts
{
public:
    Button show(const Message &message) override
    {
        QTextStream err(stderr);
        err << message.title << ": " << displayText(message.text) << Qt::endl;
        // With no user to ask, the most cautious button offered is chosen: Cancel before No, else
        // Ok.
        if (message.buttons.testFlag(Button::Cancel))
            return Button::Cancel;
        if (message.buttons.testFlag(Button::No))
            return Button::No;
        return Button::Ok;
    }

    // Without a window no file can be picked, so callers always get no choice.
    std::optional<SaveFileChoice> askSaveFile(const SaveFileRequest &) override { return std::nullopt; }
};

// Used until the program installs the desktop's launcher: nothing opens.
class NoLauncher final : public Launcher
{
public:
    bool openDocument(const QString &, const QString &) override { return false; }
    bool startProgram(const QString &, const QStringList &, const QString &) override { return false; }
    bool openWebPage(const QString &) override { return false; }
};

NoLauncher &noLauncher()
{
    static NoLauncher launcher;
    return launcher;
}

SystemClock &systemClock()
{
    static SystemClock clock;
    return clock;
}

ConsolePrompts &consolePrompts()
{
    static ConsolePrompts prompts;
    return prompts;
}

FileSystem &realFiles()
{
    static FileSystem files;
    return files;
}

} // namespace

Environment::Environment()
    : m_clock(&systemClock()), m_prompts(&consolePrompts()), m_files(&realFiles()), m_launcher(&noLauncher())
{
}

int Environment::addressForm(int learner) const
{
    return m_mainProgram ? m_mainProgram->addressForm(learner) : 0;
}

void Environment::postCommand(int command, long param1, long param2) const
{
    if (m_mainProgram)
        m_mainProgram->postCommand(command, param1, param2);
}

void Environment::terminate(int exitCode) const
{
    // A handler installed with setTerminateHandler takes the place of the process exit, so a test
    // keeps running after the call.
    if (m_terminate)
        m_terminate(exitCode);
    else
        std::exit(exitCode);
}

void Environment::setClock(Clock *clock) { m_clock = clock ? clock : &systemClock(); }
void Environment::setPrompts(Prompts *prompts) { m_prompts = prompts ? prompts : &consolePrompts(); }
void Environment::setFiles(FileSystem *files) { m_files = files ? files : &realFiles(); }
void Environment::setLauncher(Launcher *launcher) { m_launcher = launcher ? launcher : &noLauncher(); }

Environment &env()
{
    // Constructed on first use; the fallbacks it points at are themselves function-local statics.
    static Environment current;
    return current;
}

ScopedEnvironment::ScopedEnvironment() : m_saved(env()) {}

ScopedEnvironment::~ScopedEnvironment() { env() = m_saved; }

} // namespace odra
