#pragma once
// A learner going through Series F, for the tests that drive the real
// dialogs headless (its own and the end-to-end one): the views run on the
// manual scheduler; the card is filled right at once, but for the summary,
// which is found at the second pass; "F&in" ends the reading again.

#include "platform/testing/manual_scheduler.h"
#include "series/f/window/dial_serie_f.h"
#include "series/f/window/ques_serie_f.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace odra::exo_f {

// Answers `top` when it is the Series F dialog; false for any other window.
inline bool playSeriesF(QWidget *top, ManualScheduler &scheduler)
{
    auto *dialog = dynamic_cast<Dial_Serie_F *>(top);
    if (!dialog)
        return false;
    if (dialog->viewRunning()) {
        scheduler.runNext();
        return true;
    }
    if (dialog->cardShown()) {
        Ques_Serie_F *card = dialog->card();
        const CardContents &c = card->contents();
        const bool firstPass = card->passNumber()->text() == QLatin1String("1");
        for (Group g : {Group::Support, Group::Title, Group::Summary}) {
            if (!card->groupBox(g)->isEnabled())
                continue;
            const int right = c.right(g);
            const int wrong = right == 0 ? 1 : 0;
            card->radio(g, g == Group::Summary && firstPass ? wrong : right)->click();
        }
        for (int j = 0; j < kKeyWords; ++j) {
            if (c.rightKeyWords[std::size_t(j)] && card->keyWord(j)->isEnabled())
                card->keyWord(j)->click();
        }
        card->validateButton()->click();
        return true;
    }
    if (QPushButton *end = dialog->button(2); end->isEnabled())
        end->click();
    return true;
}

} // namespace odra::exo_f
