#pragma once
// The services every library reaches without knowing the program around it:
// clock, message boxes, file system and the main program. The program sets
// them up once at start; a test replaces them for its own scope.

#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/launcher.h"
#include "platform/main_program.h"
#include "platform/prompts.h"

#include <functional>

namespace odra {

class Environment
{
public:
    Clock &clock() const { return *m_clock; }
    Prompts &prompts() const { return *m_prompts; }
    FileSystem &files() const { return *m_files; }
    Launcher &launcher() const { return *m_launcher; }
    // Address-form query; formal "vous" (0) when no main program answers.
    int addressForm(int learner) const;
    void postCommand(int command, long param1 = 0, long param2 = 0) const;
    // Ends the program at once after an unrecoverable data failure. Tests
    // install a handler that records the call instead.
    void terminate(int exitCode) const;
    void setTerminateHandler(std::function<void(int)> handler) { m_terminate = std::move(handler); }

    void setClock(Clock *clock);
    void setPrompts(Prompts *prompts);
    void setFiles(FileSystem *files);
    void setLauncher(Launcher *launcher);
    void setMainProgram(MainProgram *program) { m_mainProgram = program; }
    MainProgram *mainProgram() const { return m_mainProgram; }

private:
    friend Environment &env();
    friend class ScopedEnvironment;
    Environment();

    Clock *m_clock;
    Prompts *m_prompts;
    FileSystem *m_files;
    Launcher *m_launcher;
    MainProgram *m_mainProgram = nullptr;
    std::function<void(int)> m_terminate;
};

Environment &env();

// Replaces some services until the end of a scope (tests, nested tools).
class ScopedEnvironment
{
public:
    ScopedEnvironment();
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
    Environment m_saved;
};

} // namespace odra
