#include "series/e/window/play_series_e.h"

#include "series/e/window/choice_e.h"
#include "series/e/window/comment_e.h"
#include "series/e/window/dial_serie_e.h"
#include "series/e/window/replay_e.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

namespace odra::exo_e {

bool playSeriesE(QWidget *window)
{
    if (auto *d = dynamic_cast<Dial_Serie_E *>(window)) {
        const Exercise &e = d->exercise();
        if (!e.started() || e.finished()) {
            d->findChild<QPushButton *>(QStringLiteral("513"))->click();
            return true;
        }
        // The answer opens the comment modally: typed once this call has
        // returned, so that the comment is answered in its turn.
        if (d->property("playing").toBool())
            return true;
        d->setProperty("playing", true);
        QTimer::singleShot(0, d, [d, hole = e.hole()] {
            // A comment closing may have moved the exercise on meanwhile.
            if (d->exercise().finished() || d->exercise().hole() != hole) {
                d->setProperty("playing", false);
                return;
            }
            auto *answer = d->findChild<QLineEdit *>(QStringLiteral("511"));
            answer->setText(d->exercise().holeHelp().expected); // accents: not typed key by key
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(answer, &enter);
            d->setProperty("playing", false);
        });
        return true;
    }
    if (auto *c = dynamic_cast<CommentE *>(window)) {
        c->button()->click();
        return true;
    }
    if (auto *choice = dynamic_cast<ChoiceE *>(window)) {
        for (int row = 0; row < choice->list()->count(); ++row)
            choice->choose(row); // the wrong ones only show 542
        return true;
    }
    if (auto *r = dynamic_cast<ReplayE *>(window)) {
        r->findChild<QPushButton *>(QStringLiteral("2"))->click();
        return true;
    }
    return false;
}

} // namespace odra::exo_e
