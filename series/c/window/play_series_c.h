#pragma once
// Plays Series C through its real dialogs with the scheduler stepped by
// hand, for tests that run it headless (its own window tests and the whole
// cycle of the training): a learner who catches every signal and every
// synonym that can be answered, and goes on from every box.

#include "platform/testing/manual_scheduler.h"
#include "series/c/window/dial_serie_c.h"
#include "series/c/window/list_result_box.h"
#include "series/c/window/signal_box.h"

#include <QPushButton>
#include <QTest>

namespace odra::exo_c {

// One step on `window`, the modal window on top; false when it is none of
// Series C's. Called again and again until the series has ended.
inline bool playSeriesC(QWidget *window, ManualScheduler &scheduler)
{
    if (auto *box = dynamic_cast<SignalBox *>(window)) {
        QTest::mouseClick(box->continueButton(), Qt::LeftButton);
        return true;
    }
    if (auto *box = dynamic_cast<ListResultBox *>(window)) {
        QTest::mouseClick(box->continueButton(), Qt::LeftButton);
        return true;
    }
    auto *dialog = dynamic_cast<Dial_Serie_C *>(window);
    if (!dialog)
        return false;
    const Cascade &cascade = dialog->cascade();
    if (cascade.phase() == Phase::Item && cascade.responsesOpen() && cascade.position() > 0) {
        // The item that has just passed.
        const int role = cascade.exercise().record(cascade.exercise().listIndex()).roles[std::size_t(cascade.position() - 1)];
        if (role == Liste_C::Signal)
            QTest::keyClick(dialog->keyCatcher(), Qt::Key_Space);
        else if (role == Liste_C::Synonym)
            QTest::keyClick(dialog->keyCatcher(), Qt::Key_Return);
    }
    if (cascade.running())
        scheduler.runNext();
    return true;
}

} // namespace odra::exo_c
