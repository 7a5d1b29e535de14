#pragma once
// The application (TApp): the colour of window backgrounds for the run, the
// main window and the loop. main() shows the splash and settles the
// directories first; the work area's first command then goes on with the
// first-advice window, the follow-up window and the end of the splash.

#include <QPalette>

#include <memory>

namespace odra {

class Le_Cadre;

class TApp
{
public:
    // Keeps the colour of window backgrounds and makes it white for the run.
    TApp();
    // Destroys the main window, then puts the colour back as it was.
    ~TApp();
    TApp(const TApp &) = delete;
    TApp &operator=(const TApp &) = delete;

    // Creates the main window and shows it maximized (once).
    Le_Cadre *InitMainWindow();
    // Runs the loop until the main window has closed; its exit code.
    int Run();

    Le_Cadre *mainWindow() const { return m_frame.get(); }

private:
    QPalette m_savedPalette;
    std::unique_ptr<Le_Cadre> m_frame;
};

} // namespace odra
