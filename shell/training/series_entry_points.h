#pragma once
// The series libraries linked into this program, behind the driver's
// interface. A series that arrives with a later version is plugged in here
// alone: mark it available and call its entry point.

#include "shell/training/services.h"

class QWidget;

namespace odra::training {

// Registers the numbered texts of the training and of every linked series;
// called once when the program starts.
void registerLinkedTexts();

class LinkedSeries final : public SeriesEntryPoints
{
public:
    // The exercises open over the main frame of this work area.
    explicit LinkedSeries(QWidget *workArea) : m_workArea(workArea) {}

    bool isAvailable(Series series) const override;

    int Execute_Serie_A(int library, int learner, bool training, bool history) override;
    int Execute_Serie_B(int library, int learner, bool training, bool history, int &text, int source) override;
    int Execute_Serie_C(int library, int learner, bool training, int source) override;
    int Execute_Serie_D(int library, int learner, int text, bool zoneSet, bool training, bool history,
                        int offset) override;
    int Execute_Serie_E(int library, int learner, bool training, int source) override;
    int Execute_Historique_Serie_E(int library, int learner) override;
    int Execute_Serie_F(int library, int learner, bool training, bool history, int source) override;
    int Execute_Dial_Serie_T(int library, int learner, bool training, long &speed, int source) override;
    int Execute_Fond_Serie_T(int library, int text, int learner, bool training, long speed, long &answer) override;
    int Execute_Serie_T_Adulte(int text, int library, int learner, bool training, long value,
                               int chosenText) override;

private:
    QWidget *parent() const;

    QWidget *m_workArea;
};

} // namespace odra::training
