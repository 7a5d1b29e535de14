/*
 * Runs one Series D session. It loads the text, or the learner's history to replay, lays out both
 * views, loads the pictures, and builds either a timed Run or a Replay. A full-screen frame then
 * runs the exercise dialog in its own event loop. On result 1 a run's outcome is saved; every
 * failure on the way returns kAbandoned.
 */
#include "series/d/window/run_series_d.h"

#include "cover/couverture.h"
#include "platform/environment.h"
#include "platform/main_program.h"
#include "platform/paths.h"
#include "platform/types.h"
#include "platform/widgets/beep.h"
#include "platform/widgets/exercise_frame.h"
#include "series/d/budget.h"
#include "series/d/font_metrics.h"
#include "series/d/replay.h"
#include "series/d/series_d_files.h"
#include "series/d/d_texts.h"
#include "series/d/window/dial_serie_d.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace odra::exo_d {

namespace {

constexpr int kSeriesDCover = 4;

} // namespace

Serie_D_Frame::Serie_D_Frame(std::function<int(QWidget *)> exercise, QWidget *parent)
    : QDialog(parent), m_exercise(std::move(exercise))
{
    setObjectName(QStringLiteral("serie_d"));
    setWindowTitle(texts::kSeriesDCaption.toString());
    setWindowFlag(Qt::FramelessWindowHint);
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    setWindowState(Qt::WindowFullScreen);
}

void Serie_D_Frame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintExerciseFrame(p, rect());
}

void Serie_D_Frame::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // showEvent comes each time the frame is shown; m_started makes the exercise run once.
    if (m_started)
        return;
    m_started = true;
    // Deferred to the event loop so the frame is on screen before the exercise's nested exec
    // starts; that exec's result becomes the frame's.
    QTimer::singleShot(0, this, [this] { done(m_exercise(this)); });
}

int runSeriesD(const Request &request, const Clock &clock, QRandomGenerator &random, QWidget *parent)
{
    std::optional<Historique_D> history;
    int text = request.text;
    if (request.history) {
        // In history mode the text number comes from the history; with no history the session is
        // abandoned.
        history = loadHistory(request.learner);
        if (!history)
            return kAbandoned;
        text = history->text;
    }
    std::optional<TextData> data = loadText(request.library, text);
    if (!data)
        return kAbandoned;
    // Positions are computed here, on the fonts, whatever the file holds.
    const FontZoneMetrics metrics;
    const int points = data->text.header.fontPoints;
    const bool tight = data->text.header.tight != 0;
    // Writes positions into data's words, which the exercise dialog then uses.
    layOutView(data->text.words, data->geometry, View::Silhouette, points, tight, metrics);
    layOutView(data->text.words, data->geometry, View::Full, points, tight, metrics);

    QList<QImage> pictures;
    for (int k = 1; k <= data->text.header.pictures; ++k) {
        QString path = paths::seriesText(request.library, 'D', text, QStringLiteral("im%1").arg(k));
        if (!env().files().exists(path))
            path = paths::seriesDFallbackPicture(request.library);
        const std::optional<QByteArray> bytes = env().files().readAll(path);
        QImage picture = bytes ? QImage::fromData(*bytes) : QImage();
        // A picture that fails to load beeps but is still appended, so picture k stays at index k
        // - 1.
        if (picture.isNull())
            beep();
        pictures.append(picture);
    }

    const bool formal = isFormal(env().addressForm(request.learner));
    std::optional<Run> run;
    std::optional<Replay> replay;
    if (history) {
        replay.emplace(*data, *history);
        // Nothing left to replay: the learner is told and the session is abandoned.
        if (replay->done()) {
            env().prompts().inform(texts::kSeriesDReplayCaption.toString(), texts::kSeriesDNothingToReplay.toString(),
                                   Icon::Information, parent);
            return kAbandoned;
        }
    } else {
        const int speed = budgetSpeed(text, latestSeriesTSpeed(request.learner));
        run.emplace(*data, Setup{text, speed, request.zoneSet}, clock);
    }

    Serie_D_Frame frame(
        [&](QWidget *owner) {
            std::unique_ptr<Dial_Serie_D> dialog =
                run ? std::make_unique<Dial_Serie_D>(*run, formal, !request.training, random, pictures, owner)
                    : std::make_unique<Dial_Serie_D>(*replay, *data, formal, random, pictures, owner);
            Affiche_Couverture(dialog.get(), request.library, kSeriesDCover, text, true, -1);
            return dialog->exec();
        },
        parent);
    const int outcome = frame.exec();
    if (outcome != 1)
        return kAbandoned;
    if (run) {
        // A training whose result the store did not keep is not done.
        if (request.training && !saveTraining(request.learner, run->result(), run->history()))
            return kAbandoned;
        // A free choice saves its history whatever the save returns.
        if (!request.training)
            saveFreeChoice(request.learner, run->history());
    }
    return 1;
}

} // namespace odra::exo_d
