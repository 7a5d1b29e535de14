#pragma once
// A household with learners at chosen points of their training, and a way
// to answer the modal dialogs the window under test opens.

#include "platform/paths.h"
#include "platform/testing/household_fixture.h"
#include "platform/testing/widget_helpers.h"
#include "roster/gestion.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>

namespace odra::testing {

struct Learner
{
    Learner(QString family, QString first, bool male = true, int library = 1, int plans = 0, int next = 0,
            QList<QDate> dates = {}, double seconds = 0.0, bool finished = false)
        : family(std::move(family)), first(std::move(first)), male(male), library(library), plans(plans),
          next(next), dates(std::move(dates)), seconds(seconds), finished(finished)
    {
    }

    QString family;
    QString first;
    bool male;
    int library;
    int plans;
    int next;
    QList<QDate> dates; // series done, in order
    double seconds;
    bool finished;
};

class FollowUpTest : public HouseholdTest
{
protected:
    // Enrols the learner and stores his or her progress; returns the slot.
    int enrol(const Learner &l)
    {
        Donnees_Nom record;
        record.inUse = true;
        record.familyName = l.family;
        record.firstName = l.first;
        record.birthYear = QStringLiteral("2010");
        record.male = l.male;
        record.library = l.library;
        std::int32_t status = 0;
        Gestion roster(nullptr, status);
        const int slot = roster.Rentre_Nom(record, -1);
        EXPECT_GE(slot, 0);
        record.completedPlans = l.plans;
        record.nextSeries = l.next;
        for (int i = 0; i < l.dates.size(); ++i)
            record.dates[std::size_t(i)] = DateSlot::from(l.dates[i]);
        record.trainingSeconds = l.seconds;
        record.finished = l.finished ? 1 : 0;
        roster.Termine(record, slot);
        return slot;
    }

    static Donnees_Nom stored(int slot)
    {
        std::int32_t status = 0;
        return *Gestion(nullptr, status).Action_Nom(slot, true);
    }

    // Runs action on the first visible dialog of type Dialog once it shows
    // (a modal dialog opened later by the code under test). A dialog that
    // never shows, or that action leaves open, fails the test instead of
    // hanging it.
    template <typename Dialog>
    static void whenShown(std::function<void(Dialog *)> action)
    {
        auto *timer = new QTimer;
        auto *clock = new QElapsedTimer;
        clock->start();
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, [timer, clock, action] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<Dialog *>(window);
                if (dialog && dialog->isVisible()) {
                    timer->stop();
                    timer->deleteLater();
                    delete clock;
                    action(dialog);
                    return;
                }
            }
            if (clock->elapsed() > 5000) {
                timer->stop();
                timer->deleteLater();
                delete clock;
                ADD_FAILURE() << "the expected dialog did not show";
                if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                    modal->reject();
            }
        });
        timer->start();
    }
};

} // namespace odra::testing
