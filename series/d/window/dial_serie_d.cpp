/*
 * Runs the Series D exercise, or its replay, in one fixed-size window scaled from the design. The
 * private constructor sizes the window and creates the document view and both timers. Each public
 * constructor then builds the side widgets and routes the document's clicks to Run or Replay
 * handlers. In the exercise, opening a page starts the 100 ms tick, which refreshes the countdown
 * and ends a phase on time-out. A found word leads to afterQuestion, which asks its choices and
 * moves on. Messages and choices run modally, so each handler waits until the learner answers.
 */
#include "series/d/window/dial_serie_d.h"

#include "platform/widgets/quit_question.h"
#include "platform/prompts.h"
#include "platform/types.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/window_placement.h"
#include "series/d/design.h"
#include "series/d/d_texts.h"

#include <QCursor>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>

namespace odra::exo_d {

using design::scaled;

namespace {

constexpr int kTickMs = 100;
constexpr int kBlinkMs = 200;
// The help frame alternates white and red once per step: 6 steps at 200 ms give three red flashes
// over 1.2 s.
constexpr int kBlinkSteps = 6;

// Rounds a design point size to the scale and keeps at least 6: 8 × 1.4 = 11.2 gives 11.
int points(double designPoints, double scale) { return std::max(6, int(std::lround(designPoints * scale))); }

// A magnifying glass over a page: the picture of the exploration.
QPixmap explorationPicture(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // u is a tenth of the shorter side. In a 200 × 150 pixmap, u = 15 and the page is 75 × 105 at
    // (55, 15).
    const qreal u = std::min(size.width(), size.height()) / 10.0;
    const QRectF page(size.width() / 2.0 - 3 * u, u, 5 * u, 7 * u);
    p.setPen(QPen(QColor(150, 150, 150), u * 0.15));
    p.setBrush(QColor(248, 248, 240));
    p.drawRect(page);
    p.setPen(QPen(QColor(170, 170, 170), u * 0.35, Qt::SolidLine, Qt::RoundCap));
    // Six text lines, one unit apart; every odd line stops a unit short of the others.
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(page.left() + u * 0.6, page.top() + u * (1 + i)),
                   QPointF(page.right() - u * (i % 2 ? 1.6 : 0.6), page.top() + u * (1 + i)));
    // The lens sits on the page's right edge, with its handle running down and to the right.
    const QPointF lens(page.right() - u * 0.5, page.top() + 4.5 * u);
    p.setPen(QPen(QColor(120, 70, 30), u * 0.7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(lens + QPointF(1.4 * u, 1.4 * u), lens + QPointF(3 * u, 3 * u));
    p.setPen(QPen(QColor(60, 60, 60), u * 0.35));
    p.setBrush(QColor(200, 225, 255, 140));
    p.drawEllipse(lens, 2 * u, 2 * u);
    return pixmap;
}

} // namespace

double Dial_Serie_D::scaleFor(const QWidget *parent)
{
    // Without a screen the design is used unscaled.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return 1.0;
    const QRect area = screen->availableGeometry();
    // Most of the screen's height, the design's proportions kept; never smaller than designed.
    const double k = std::min(area.height() * 0.94 / design::kDialog.height(),
                              area.width() * 0.96 / design::kDialog.width());
    // For example, with a 632 × 471 design on a 1920 × 1040 area, the height gives 2.08 and the
    // width 2.92, so the scale is 2.08. A smaller screen still gets 1.0.
    return std::max(1.0, k);
}

// The text data and the random generator are held by reference, so they must outlive the dialog.
Dial_Serie_D::Dial_Serie_D(const TextData &data, bool formal, QRandomGenerator &random, const QList<QImage> &pictures,
                           QWidget *parent)
    : QDialog(parent), m_data(data), m_formal(formal), m_random(random), m_scale(scaleFor(parent))
{
    setObjectName(QStringLiteral("dial_serie_d"));
    setWindowFlag(Qt::FramelessWindowHint);
    // The whole window is the design size times the scale. Child widgets get absolute scaled
    // rectangles, not layouts.
    setFixedSize(design::kDialog * m_scale);
    paintWhite(this);
    m_document = new DocumentView(data, m_scale, pictures, this);
    m_document->setGeometry(scaled(design::kDocumentArea, m_scale));
    m_timer.setInterval(kTickMs);
    // Only interval and timeout are set here. The timer is started when a page opens.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setObjectName(QStringLiteral("50"));
    connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
    m_blinkTimer.setInterval(kBlinkMs);
    connect(&m_blinkTimer, &QTimer::timeout, this, [this] { blink(); });
}

// The exercise mode. m_run is set only here, which lets tick() do nothing in replay mode.
Dial_Serie_D::Dial_Serie_D(Run &run, bool formal, bool freeChoice, QRandomGenerator &random,
                           const QList<QImage> &pictures, QWidget *parent)
    : Dial_Serie_D(run.data(), formal, random, pictures, parent)
{
    m_run = &run;
    setWindowTitle(texts::kSeriesDCaption.toString());
    build(freeChoice);
    m_document->silhouetteClicked = [this](const Zone &zone) { onSilhouetteClick(zone); };
    m_document->fullClicked = [this](int word) { onFullClick(word); };
    // Leaving every zone (null) empties the clue box.
    m_document->hovered = [this](const Zone *zone) {
        const QString clues = zone ? m_run->clues(zone->kind, zone->number) : QString();
        m_clues->setText(displayText(clues));
    };
    // The exploration begins with the picture in the place of the question group; startQuestion
    // swaps them.
    m_group->hide();
    m_picture->show();
    showInstruction();
    showCountdown();
}

// The replay mode has no countdown, picture, clue box or exit button. Its first question starts
// from showEvent.
Dial_Serie_D::Dial_Serie_D(Replay &replay, const TextData &data, bool formal, QRandomGenerator &random,
                           const QList<QImage> &pictures, QWidget *parent)
    : Dial_Serie_D(data, formal, random, pictures, parent)
{
    m_replay = &replay;
    setWindowTitle(texts::kSeriesDReplayCaption.toString());
    build(false);
    m_document->silhouetteClicked = [this](const Zone &zone) { onReplaySilhouetteClick(zone); };
    m_document->fullClicked = [this](int word) { onReplayFullClick(word); };
    m_countdown->hide();
    m_picture->hide();
    m_clueBox->hide();
}

// The exit button is shown only when quitButton is true.
void Dial_Serie_D::build(bool quitButton)
{
    const double k = m_scale;
    m_countdown = new QLabel(texts::kSeriesDInitialCountdown.toString(), this);
    m_countdown->setObjectName(QStringLiteral("1501"));
    m_countdown->setGeometry(scaled(design::kCountdown, k));
    m_countdown->setAlignment(Qt::AlignCenter);
    m_countdown->setFont(sansFont(points(14, k), true));
    m_countdown->setAutoFillBackground(true);
    m_countdown->setStyleSheet(QStringLiteral("QLabel { color: #FFFF80; background: #4080FF; }"));

    m_instruction = new QLabel(this);
    m_instruction->setObjectName(QStringLiteral("1502"));
    m_instruction->setGeometry(scaled(design::kInstruction, k));
    m_instruction->setWordWrap(true);
    m_instruction->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_instruction->setFont(sansFont(points(8, k)));

    m_group = new QGroupBox(texts::kSeriesDQuestionGroup.toString(), this);
    m_group->setObjectName(QStringLiteral("1415"));
    m_group->setGeometry(scaled(design::kQuestionGroup, k));
    m_group->setFont(sansFont(points(9, k), true));
    m_group->setStyleSheet(QStringLiteral("QGroupBox { color: #D00000; }"));
    m_question = new QLabel(m_group);
    m_question->setObjectName(QStringLiteral("1414"));
    m_question->setWordWrap(true);
    m_question->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_question->setFont(serifFont(points(10, k), true));
    setTextColour(m_question, Qt::black);
    m_help = new QPushButton(texts::kSeriesDHelpButton.toString(), m_group);
    m_help->setObjectName(QStringLiteral("850"));
    m_help->setToolTip(texts::kSeriesDHelpTip.toString());
    m_help->setFont(sansFont(points(9, k), true));
    // Neither button is an auto-default, so Enter in the dialog does not press them.
    m_help->setAutoDefault(false);
    m_help->hide();
    connect(m_help, &QPushButton::clicked, this, [this] { useHelp(); });
    auto *groupLayout = new QVBoxLayout(m_group);
    groupLayout->addWidget(m_question, 1);
    groupLayout->addWidget(m_help, 0, Qt::AlignRight);

    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("19050"));
    // Same rectangle as the question group, so the picture and the group take turns in one place.
    m_picture->setGeometry(scaled(design::kQuestionGroup, k));
    m_picture->setPixmap(explorationPicture(m_picture->size()));

    m_clueBox = new QGroupBox(texts::kSeriesDClueBox.toString(), this);
    m_clueBox->setObjectName(QStringLiteral("1195"));
    m_clueBox->setGeometry(scaled(design::kClueBox, k));
    m_clueBox->setFont(sansFont(points(8, k), true));
    m_clues = new QLabel(m_clueBox);
    m_clues->setObjectName(QStringLiteral("1196"));
    m_clues->setWordWrap(true);
    m_clues->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_clues->setFont(sansFont(points(8, k)));
    setTextColour(m_clues, QColor(0, 0, 160));
    auto *clueLayout = new QVBoxLayout(m_clueBox);
    clueLayout->addWidget(m_clues, 1);

    m_quit = new QPushButton(texts::kSeriesDQuit.toString(), this);
    m_quit->setObjectName(QStringLiteral("1500"));
    m_quit->setGeometry(scaled(design::kQuit, k));
    m_quit->setFont(sansFont(points(9, k)));
    m_quit->setAutoDefault(false);
    m_quit->setVisible(quitButton);
    connect(m_quit, &QPushButton::clicked, this, [this] { askToQuit(); });
}

QString Dial_Serie_D::byAddress(QStringView familiar, QStringView formal) const
{
    return (m_formal ? formal : familiar).toString();
}

// Same choice between address forms, for texts looked up by number.
QString Dial_Serie_D::byAddress(int familiar, int formal) const { return texts::text(m_formal ? formal : familiar); }

void Dial_Serie_D::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Later shows neither re-centre the window nor restart the replay.
    if (m_started)
        return;
    m_started = true;
    // Centred on the screen.
    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    if (m_replay)
        QTimer::singleShot(0, this, [this] { replayQuestion(); });
}

void Dial_Serie_D::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const double w = design::kRedFrame * m_scale;
    p.setPen(QPen(Qt::red, w));
    // Inset by half the pen width, so the whole red stroke stays inside the window.
    p.drawRect(QRectF(rect()).adjusted(w / 2, w / 2, -w / 2, -w / 2));
    // The help button's blinking frame.
    if (m_blinks > 0 && m_help && m_help->isVisible()) {
        // The frame is drawn on the dialog 4 scaled px around the button, so the button does not
        // paint over it.
        const QRect r(m_help->mapTo(this, QPoint(0, 0)), m_help->size());
        p.setPen(QPen(m_blinks % 2 ? Qt::red : Qt::white, 3 * m_scale));
        p.drawRect(r.adjusted(-int(4 * m_scale), -int(4 * m_scale), int(4 * m_scale), int(4 * m_scale)));
    }
}

// ---- Exercise -------------------------------------------------------------------

void Dial_Serie_D::showInstruction()
{
    if (m_run->phase() == Phase::Exploration) {
        m_instruction->setText(displayText(byAddress(texts::kSeriesDExploreFamiliar, texts::kSeriesDExploreFormal)));
        return;
    }
    QString text = displayText(byAddress(texts::kSeriesDFindFamiliar, texts::kSeriesDFindFormal));
    // The sentence about the help button only while the button is there.
    if (!m_run->helpVisible())
        text = text.section(QStringLiteral("\n\n"), 0, 0);
    m_instruction->setText(text);
}

void Dial_Serie_D::showCountdown() { m_countdown->setText(m_run->countdown()); }

void Dial_Serie_D::setQuestion(int question)
{
    QString caption = texts::kSeriesDQuestionGroup.toString();
    // The last character of the caption is replaced by the 1-based number, so question 0 shows as
    // 1.
    caption.chop(1);
    m_group->setTitle(caption + QString::number(question + 1));
    // Questions are indexed from 0 in the text data.
    m_question->setText(m_data.questions.questions[std::size_t(question)].text);
}

void Dial_Serie_D::startQuestion()
{
    m_picture->hide();
    m_group->show();
    m_help->hide();
    setQuestion(m_run->question());
    showInstruction();
    showCountdown();
}

void Dial_Serie_D::pointerToSilhouette()
{
    QWidget *frame = m_document->silhouetteFrame();
    // Puts the pointer at the bottom centre of the silhouette, 2 px above its edge.
    QCursor::setPos(frame->mapToGlobal(QPoint(frame->width() / 2, frame->height() - 2)));
}

void Dial_Serie_D::onSilhouetteClick(const Zone &zone)
{
    // Clicks on the silhouette count only during the exploration and the questions.
    if (m_run->phase() != Phase::Exploration && m_run->phase() != Phase::Question)
        return;
    m_run->openZone(zone);
    m_document->showPage(zone);
    // While the silhouette is shown the timer is stopped, so time-outs are only noticed while a
    // page is open.
    m_timer.start();
    showCountdown();
}

void Dial_Serie_D::backToSilhouette()
{
    m_timer.stop();
    m_document->showSilhouette();
    showCountdown();
}

void Dial_Serie_D::onFullClick(int word)
{
    // Clicks are ignored unless the run has the full page shown.
    if (!m_run->fullShown())
        return;
    // The click is judged before the page closes and the pointer goes back to the silhouette.
    const bool found = m_run->clickFull(word);
    backToSilhouette();
    pointerToSilhouette();
    if (found) {
        message(MessageKind::WellPlayed);
        afterQuestion();
        return;
    }
    // A missed word may offer help: the button appears, the instruction regains its help sentence,
    // and the frame starts blinking.
    if (m_run->takeHelpOffer()) {
        m_help->show();
        showInstruction();
        m_blinks = kBlinkSteps;
        m_blinkTimer.start();
        update();
    }
}

void Dial_Serie_D::blink()
{
    // Counts down to 0, then stops the timer. The last repaint erases the frame.
    if (m_blinks > 0)
        --m_blinks;
    if (m_blinks == 0)
        m_blinkTimer.stop();
    update();
}

void Dial_Serie_D::tick()
{
    if (!m_run)
        return;
    showCountdown();
    // Read before checkTimeOut, so the branch below follows the phase that was running when the
    // check was made.
    const bool exploring = m_run->phase() == Phase::Exploration;
    if (!m_run->checkTimeOut())
        return;
    // A time-out closes the page and ends any blinking before the modal message.
    backToSilhouette();
    m_blinks = 0;
    m_blinkTimer.stop();
    if (exploring) {
        message(MessageKind::ExplorationOver);
        startQuestion();
    } else {
        message(MessageKind::TooLong);
        afterQuestion();
    }
}

void Dial_Serie_D::useHelp()
{
    const Question &q = m_data.questions.questions[std::size_t(m_run->question())];
    // Asks again until the run accepts the reformulation, with a TryAgain message after each
    // refusal.
    while (true) {
        const int choice = choose(byAddress(texts::kSeriesDSynonymFamiliar, texts::kSeriesDSynonymFormal), q.reformulations);
        if (m_run->chooseReformulation(choice))
            break;
        message(MessageKind::TryAgain);
    }
    message(MessageKind::RightAnswer);
    m_help->hide();
    m_blinks = 0;
    showInstruction();
}

void Dial_Serie_D::afterQuestion()
{
    m_help->hide();
    // Each pending ask marks its part or picture in red during the choice. The title or key-word
    // wording depends on the zone kind.
    while (const std::optional<Ask> ask = m_run->currentAsk()) {
        const Zone *zone = ask->kind == Zone::Part ? m_data.geometry.part(ask->number)
                                                   : m_data.geometry.picture(ask->number);
        m_document->setRed(zone);
        const bool picture = ask->kind == Zone::Picture;
        const QString instruction =
            ask->title ? (picture ? byAddress(texts::kSeriesDPictureTitleFamiliar, texts::kSeriesDPictureTitleFormal)
                                  : byAddress(texts::kSeriesDTitleFamiliar, texts::kSeriesDTitleFormal))
                       : (picture ? byAddress(texts::kSeriesDPictureKeyWordFamiliar, texts::kSeriesDPictureKeyWordFormal)
                                  : byAddress(texts::kSeriesDKeyWordFamiliar, texts::kSeriesDKeyWordFormal));
        const int choice = choose(instruction, m_run->choicesOf(*ask).items);
        const bool right = m_run->answerAsk(choice);
        // The red mark is cleared before the message, whether the answer was right or wrong.
        m_document->setRed(nullptr);
        message(right ? MessageKind::RightChoice : MessageKind::WrongChoice);
    }
    // next() decides between another question and the end. When the series ends, the end dialog
    // shows the found count, then the exercise ends with 1.
    m_run->next();
    if (m_run->phase() == Phase::Finished) {
        const int found = m_run->result().found;
        EndD end(texts::kSeriesDEndOfSeries.toString() + QStringLiteral("\r\n\r\n") +
                     texts::kSeriesDEndScore.toString().arg(found),
                 this);
        end.exec();
        done(1);
        return;
    }
    startQuestion();
}

void Dial_Serie_D::askToQuit()
{
    if (!odra::confirmQuit(this, m_formal))
        return;
    // The timer is stopped before the dialog ends with kAbandoned, so no later tick reaches the
    // run.
    m_timer.stop();
    done(kAbandoned);
}

// ---- Small dialogs -----------------------------------------------------------------

void Dial_Serie_D::message(MessageKind kind) { message(messageText(kind, m_formal, m_random), kind); }

void Dial_Serie_D::message(const QString &text, MessageKind look, const QString &button)
{
    MessageD *dialog = MessageD::ofKind(look, text, this);
    // A named button gets that object name and the continue label. The dialog is deleted after its
    // modal run.
    if (!button.isEmpty()) {
        dialog->button()->setObjectName(button);
        dialog->button()->setText(texts::kSeriesDContinue.toString());
    }
    dialog->exec();
    delete dialog;
}

int Dial_Serie_D::choose(const QString &instruction, const QStringList &items)
{
    ChoiceD dialog(instruction, items, this);
    // ChoiceD ends with row + 1, so this gives the 0-based row.
    return dialog.exec() - 1;
}

// ---- History mode -------------------------------------------------------------------

void Dial_Serie_D::replayQuestion()
{
    // Each call plays one whole question: it reads the question, checks the reformulation, shows
    // the clues, then waits for a click on a part. A found place calls this again, until the
    // replay is done.
    if (m_replay->done()) {
        EndD end(texts::kSeriesDEndOfReplay.toString(), this);
        end.exec();
        done(1);
        return;
    }
    const int q = m_replay->question();
    const Question &question = m_data.questions.questions[std::size_t(q)];
    setQuestion(q);
    m_group->show();
    m_instruction->clear();
    m_document->showSilhouette();

    // The question is quoted in guillemets with non-breaking spaces inside them.
    message(byAddress(texts::kSeriesDReplayReadFamiliar, texts::kSeriesDReplayReadFormal) + QStringLiteral("\r\n\r\n«\u00A0") +
                question.text + QStringLiteral("\u00A0»"),
            MessageKind::ExplorationOver, QStringLiteral("continuer"));
    m_replay->advance();
    message(byAddress(texts::kSeriesDReplayCheckFamiliar, texts::kSeriesDReplayCheckFormal), MessageKind::ExplorationOver,
            QStringLiteral("continuer"));
    while (!m_replay->chooseReformulation(
        choose(byAddress(texts::kSeriesDSynonymFamiliar, texts::kSeriesDSynonymFormal), question.reformulations)))
        message(MessageKind::TryAgain);
    message(MessageKind::RightAnswer);
    // One clue per line, with a final bullet after the last one.
    message(byAddress(texts::kSeriesDReplayClues, texts::kSeriesDReplayCluesFormal) + question.clues.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n•"),
            MessageKind::ExplorationOver, QStringLiteral("continuer"));
    m_replay->advance();
    m_instruction->setText(displayText(byAddress(texts::kSeriesDReplayPartFamiliar, texts::kSeriesDReplayPartFormal) +
                                       byAddress(texts::kSeriesDReplayClickPartFamiliar, texts::kSeriesDReplayClickPartFormal)));
}

void Dial_Serie_D::onReplaySilhouetteClick(const Zone &zone)
{
    if (m_replay->step() != Replay::Step::FindPart)
        return;
    // Only a click in the FindPart step counts. A picture zone, or the wrong part, gets TryAgain.
    if (zone.kind != Zone::Part || !m_replay->clickPart(zone.number)) {
        message(MessageKind::TryAgain);
        return;
    }
    message(byAddress(texts::kSeriesDReplayRightPartFamiliar, texts::kSeriesDReplayRightPartFormal), MessageKind::RightAnswer);
    m_instruction->setText(displayText(byAddress(texts::kSeriesDReplayRightPartFamiliar, texts::kSeriesDReplayRightPartFormal)).trimmed());
    // The chosen part's page opens for the place click that follows.
    m_document->showPage(zone);
}

void Dial_Serie_D::onReplayFullClick(int word)
{
    // Only a word click in the FindPlace step counts. A wrong word gets TryAgain and the page
    // stays open.
    if (m_replay->step() != Replay::Step::FindPlace)
        return;
    if (!m_replay->clickPlace(word)) {
        message(MessageKind::TryAgain);
        return;
    }
    m_document->showSilhouette();
    message(MessageKind::WellPlayed);
    // The right place closes the page and plays the next question.
    replayQuestion();
}

} // namespace odra::exo_d
