#pragma once
// The work area of the main window (TTulo_Client): every exercise and dialog
// opens over it. It carries out the commands the frame forwards, answers the
// libraries' questions to the main program (form of address, posted
// commands), keeps the follow-up window of the household for the whole run
// and the learner working now.

#include "platform/main_program.h"
#include "roster/dialogs/suivi_inscrit.h"
#include "shell/background_placement.h"
#include "shell/training/training_driver.h"

#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace odra {

class TTulo_Client : public QWidget, public MainProgram
{
    Q_OBJECT

public:
    using Handler = std::function<void(long param1, long param2)>;

    // Installs the silhouette font (telling the user when it cannot) and
    // becomes the main program the libraries talk to.
    explicit TTulo_Client(QWidget *parent = nullptr);
    // Frees the busy flag of a learner still working.
    ~TTulo_Client() override;

    // Carries out a command now; a command without handler is ignored.
    void runCommand(int command, long param1 = 0, long param2 = 0);
    // Carries it out once the current event has been handled.
    void postCommand(int command, long param1 = 0, long param2 = 0) override;
    // 0 formal and male, 1 formal and female, 2 familiar and male, 3
    // familiar and female, from the roster.
    int addressForm(int learner) override;

    // Replaces the handler of a command (later commands plug in here).
    void setCommandHandler(int command, Handler handler);
    bool handles(int command) const { return m_handlers.contains(command); }
    QList<int> commands() const { return m_handlers.keys(); }

    // Whether the main window may close now: not while a modal exercise or
    // dialog is open.
    bool CanClose() const;

    // The learner working now (-1: nobody).
    int currentLearner() const;
    // busy: this program set the learner's busy flag (a training).
    void setCurrentLearner(int learner, int library, bool busy = false);

    // The series the training runs: the linked libraries, or others (tests);
    // nullptr puts the linked ones back.
    void setSeriesEntryPoints(training::SeriesEntryPoints *series);

    // Absent until command 58 has run once.
    Suivi_Inscrit *followUp() const { return m_followUp; }
    bool firstDisplay() const { return m_firstDisplay; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void installHandlers();
    void on(int command, std::function<void()> action);

    void installTrainingHandlers();
    void showFollowUp();
    void enrol();
    void deleteLearners();
    void quit();
    void runSlideShow();
    void openHelp(int command);

    QHash<int, Handler> m_handlers;
    std::unique_ptr<training::Services> m_trainingServices;
    std::unique_ptr<training::SeriesEntryPoints> m_linkedSeries;
    std::unique_ptr<training::TrainingDriver> m_driver;
    QPointer<Suivi_Inscrit> m_followUp;
    bool m_firstDisplay = true;
    bool m_splashUp = true;
    bool m_started = false;
    QPixmap m_background;
};

} // namespace odra
