/*
 * Builds every window of the adult activities on one shared base: key words, the continuation of
 * the text, résumés and reactions, and the layout views, together with the corrections choice and
 * the "nothing selected" reminder. The base puts the activity column in a FittingScrollArea under
 * the instruction, so the body scrolls on a short screen while the bottom row of quit and confirm
 * buttons stays in view. Each window keeps its block from the question file and records the
 * learner's picks in its widgets or its members. On confirm it either shows a reminder and stays
 * open, or scores the answer with the block's scoring function and closes through finish, which
 * marks right and wrong answers while corrections are on.
 */
#include "series/t_adulte/window/activity_dialogs.h"

#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/texts.h"
#include "platform/widgets/exercise_frame.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/quit_question.h"
#include "platform/widgets/screen_fit.h"
#include "platform/widgets/window_placement.h"
#include "series/t/question_texts.h"
#include "series/t/question_window/corrections.h"
#include "series/t/question_window/message_t.h"
#include "series/t_adulte/adult_texts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace odra {

namespace {

using namespace adult;

QString withCapital(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// A sentence in a white sunken box, as tall as its wrapped lines need at
// whatever width the window gives it.
QLabel *sentenceBox(int id, const QString &text, QWidget *parent, int points = 12)
{
    auto *box = new QLabel(text, parent);
    box->setObjectName(QString::number(id));
    box->setTextFormat(Qt::PlainText);
    box->setWordWrap(true);
    box->setFont(serifFont(points));
    box->setFrameShape(QFrame::StyledPanel);
    box->setFrameShadow(QFrame::Sunken);
    box->setMargin(5);
    // Without autoFillBackground the palette's Window colour would not be painted.
    // SummariesDialog::refresh changes that colour to highlight a choice.
    box->setAutoFillBackground(true);
    QPalette look = box->palette();
    look.setColor(QPalette::Window, Qt::white);
    box->setPalette(look);
    box->setMinimumWidth(300);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return box;
}

QImage loadPicture(const QString &name)
{
    // The picture is read through env().files() and decoded as BMP. A missing file or bytes that
    // do not decode both give a null QImage.
    const std::optional<QByteArray> bytes = env().files().readAll(paths::layoutViewPicture(name));
    // A picture that cannot be loaded leaves its view empty.
    return bytes ? QImage::fromData(*bytes, "BMP") : QImage();
}

QPixmap arrowPicture()
{
    QPixmap picture(48, 48);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(QColor(60, 140, 220));
    painter.drawEllipse(QRectF(3, 3, 42, 42));
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(13, 24, 34, 24);
    painter.drawLine(34, 24, 26, 16);
    painter.drawLine(34, 24, 26, 32);
    return picture;
}

QLabel *wrappedLabel(const QString &text, QWidget *parent, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setFont(font);
    return label;
}

} // namespace

// ---- Corrections and reminders ------------------------------------------------

CorrectionsChoice::CorrectionsChoice(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("25070"));
    setWindowTitle(texts::kCorrectionsTitle.toString());
    auto *layout = new QHBoxLayout(this);
    auto *show = new QPushButton(texts::kShowCorrections.toString(), this);
    show->setObjectName(QStringLiteral("1"));
    auto *stop = new QPushButton(texts::kAdultNoMoreCorrections.toString(), this);
    stop->setObjectName(QStringLiteral("2"));
    layout->addWidget(show);
    layout->addWidget(stop);
    // The window closes with 1 for "show" and 2 for "stop". keepAdultCorrections treats any result
    // other than 2 as keep, including 0 from a plain close.
    connect(show, &QPushButton::clicked, this, [this] { done(1); });
    connect(stop, &QPushButton::clicked, this, [this] { done(2); });
    show->setDefault(true);
}

bool keepAdultCorrections(QWidget *parent)
{
    CorrectionsChoice choice(parent);
    // adjustSize() first, so the width and height used in the placement below are the dialog's
    // real size.
    choice.adjustSize();
    if (parent) {
        // Below the window, where it hides none of the marks.
        const QRect owner = parent->window()->frameGeometry();
        const QRect screen = parent->screen()->availableGeometry();
        // Centred under the owner window, 8 pixels below its frame. An owner centred at x 400 and
        // a choice 300 wide give x 250.
        QPoint place(owner.center().x() - choice.width() / 2, owner.bottom() + 8);
        // If the choice would run past the bottom of the screen, it moves up to 30 pixels above
        // that edge, where it may cover the lower part of the window.
        if (place.y() + choice.height() > screen.bottom())
            place.setY(screen.bottom() - choice.height() - 30);
        choice.move(place);
    } else {
        centreOnFirstShow(&choice);
    }
    return choice.exec() != 2;
}

void showNothingSelected(QWidget *parent)
{
    // A modal reminder: the call returns only once the learner has closed it, and the caller's
    // window stays open.
    Message_T message(texts::text(texts::kAdultNothingSelected), Message_T::Kind::Reminder, parent);
    message.setObjectName(QString::number(texts::kAdultNothingSelected));
    message.exec();
}

QPushButton *pictureButton(int id, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QString::number(id));
    button->setIcon(arrowPicture());
    button->setIconSize(QSize(48, 48));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(texts::kOk.toString());
    // As the default button, Enter confirms the activity; the quit button turns auto-default off
    // so Enter never reaches it.
    button->setDefault(true);
    return button;
}

// ---- The common window ----------------------------------------------------------

AdultActivityDialog::AdultActivityDialog(int dialogNumber, const QString &title, const QString &instruction,
                                         bool formal, bool corrections, QWidget *parent)
    : QDialog(parent), m_formal(formal), m_corrections(corrections)
{
    setObjectName(QString::number(dialogNumber));
    setWindowTitle(title);
    paintWhite(this);
    m_outer = new QVBoxLayout(this);
    m_outer->setContentsMargins(kFrameBand + 14, kFrameBand + 10, kFrameBand + 14, kFrameBand + 10);
    auto *heading = new QLabel(texts::text(texts::kAdultInstructionHeading), this);
    heading->setObjectName(QString::number(texts::kAdultInstructionHeading));
    heading->setFont(sansFont(11, true));
    setTextColour(heading, QColor(180, 0, 0));
    auto *line = wrappedLabel(instruction, this, sansFont(11));
    line->setObjectName(QString::number(texts::kAdultInstruction));
    line->setMinimumWidth(520);
    m_outer->addWidget(heading);
    m_outer->addWidget(line);
    // The activity scrolls when the screen is short; the buttons stay.
    auto *content = new QWidget(this);
    m_body = new QVBoxLayout(content);
    m_body->setContentsMargins(0, 0, 0, 0);
    // Stretch factor 1 gives the scroll area all the spare height, so the heading, the instruction
    // and the button row keep their natural sizes.
    m_outer->addWidget(new FittingScrollArea(content, this), 1);
    m_overlay = new CorrectionsOverlay(this);
}

void AdultActivityDialog::addButtons(QAbstractButton *confirmButton, const QString &caption)
{
    auto *row = new QHBoxLayout;
    auto *quit = new QPushButton(texts::kQuit.toString(), this);
    quit->setObjectName(QStringLiteral("1500"));
    quit->setAutoDefault(false); // Enter never quits
    connect(quit, &QPushButton::clicked, this, &AdultActivityDialog::quit);
    row->addWidget(quit);
    row->addStretch();
    if (!caption.isEmpty()) {
        auto *label = new QLabel(caption, this);
        label->setFont(sansFont(10, true));
        row->addWidget(label);
    }
    row->addWidget(confirmButton);
    connect(confirmButton, &QAbstractButton::clicked, this, &AdultActivityDialog::confirm);
    m_outer->addLayout(row);
}

void AdultActivityDialog::quit()
{
    // Closes with -5 only when the learner confirms the quit question; otherwise the window stays
    // as it was.
    if (confirmQuit(this, m_formal))
        done(-5);
}

void AdultActivityDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintExerciseFrame(painter, rect());
}

void AdultActivityDialog::finish(int score, const QList<std::pair<const QWidget *, bool>> &marks)
{
    // With corrections off or nothing to mark, the window closes at once with the score.
    if (m_corrections && !marks.isEmpty()) {
        QList<CorrectionMark> areas;
        for (const auto &[widget, right] : marks) {
            // Round the answer itself, not the room its column gives it.
            const QSize size(std::min(widget->width(), widget->sizeHint().width()), widget->height());
            // mapTo(this) gives the widget's position in the dialog's own coordinates, including
            // the scroll area's offset, so the overlay can draw over it.
            areas.append(CorrectionMark{QRect(widget->mapTo(this, QPoint(0, 0)), size), right});
        }
        m_overlay->setMarks(areas);
        repaint();
        m_corrections = keepAdultCorrections(this);
    }
    done(score);
}

void AdultActivityDialog::remind(AdultMessage message)
{
    showMessageT(this, messageText(message, m_formal), Message_T::Kind::Reminder);
}

// ---- Key words ---------------------------------------------------------------------

KeyWordsDialog::KeyWordsDialog(KeyWordBlock block, Run run, bool formal, bool corrections, QWidget *parent)
    : AdultActivityDialog(25000, texts::kAdultKeyWordsTitle.toString(),
                          run == Run::First
                              ? texts::kAdultKeyWordsFirst[formal]
                                    .toString()
                                    .arg(withCapital(texts::kYouAreGoing[formal].toString()),
                                         texts::kAtMostThree.toString(), texts::kSeemsToYou[formal].toString())
                              : texts::kAdultKeyWordsLater[formal].toString().arg(texts::kYouCome[formal].toString()),
                          formal, corrections, parent),
      m_block(std::move(block)), m_run(run)
{
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(36);
    grid->setVerticalSpacing(10);
    for (int place = 0; place < kKeyWordPlaces; ++place) {
        auto *box = new QCheckBox(m_block.words[std::size_t(place)], this);
        box->setObjectName(QString::number(1220 + place));
        box->setFont(serifFont(13));
        // Places fill columns of five from top to bottom: place 7 goes to row 2, column 1.
        grid->addWidget(box, place % 5, place / 5);
        connect(box, &QCheckBox::toggled, this, &KeyWordsDialog::updateCounter);
        m_boxes[std::size_t(place)] = box;
    }
    body()->addSpacing(8);
    body()->addLayout(grid);
    auto *row = new QHBoxLayout;
    m_counter = new QLineEdit(this);
    m_counter->setObjectName(QStringLiteral("25235"));
    m_counter->setReadOnly(true);
    m_counter->setFocusPolicy(Qt::NoFocus); // shown, never typed in
    m_counter->setAlignment(Qt::AlignCenter);
    m_counter->setFont(sansFont(12, true));
    m_counter->setFixedWidth(70);
    row->addStretch();
    row->addWidget(m_counter);
    body()->addLayout(row);
    auto *ok = new QPushButton(texts::kOk.toString(), this);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    addButtons(ok);
    // Sets the counter before any box is toggled, so it first reads 0 over 3, or 0 over
    // kTrueKeyWords.
    updateCounter();
}

int KeyWordsDialog::ticked() const
{
    // The number of ticked boxes, used both by the counter and by the count check in confirm.
    return int(std::count_if(m_boxes.begin(), m_boxes.end(), [](const QCheckBox *box) { return box->isChecked(); }));
}

int KeyWordsDialog::score() const
{
    // Copies each box's state into a plain array, so keyWordScore works on the block and the ticks
    // alone.
    std::array<bool, kKeyWordPlaces> ticks{};
    for (std::size_t p = 0; p < ticks.size(); ++p)
        ticks[p] = m_boxes[p]->isChecked();
    return keyWordScore(m_block, ticks);
}

QString KeyWordsDialog::counter() const { return m_counter->text(); }

void KeyWordsDialog::updateCounter()
{
    // The denominator is 3 in the first run and kTrueKeyWords in later ones. The sequence test
    // expects "4/3" and "7/7".
    m_counter->setText(texts::kAdultKeyWordCounter.toString()
                           .arg(ticked())
                           .arg(m_run == Run::First ? 3 : kTrueKeyWords));
}

void KeyWordsDialog::confirm()
{
    // A negative value means the count is accepted. Any other value is the message to show, and
    // the window stays open with its ticks as they are. The sequence test has 0 and 4 refused in
    // the first run and 6 in a later one.
    const int message = keyWordCountMessage(m_run, ticked());
    if (message >= 0) {
        remind(AdultMessage(message));
        return;
    }
    QList<std::pair<const QWidget *, bool>> marks;
    // Only ticked boxes are marked, each right when its place holds a true key word.
    for (std::size_t p = 0; p < m_boxes.size(); ++p) {
        if (m_boxes[p]->isChecked())
            marks.append({m_boxes[p], m_block.isKey[p]});
    }
    finish(score(), marks);
}

// ---- Continuation ----------------------------------------------------------------

ContinuationDialog::ContinuationDialog(ContinuationBlock block, bool formal, bool corrections, QWidget *parent)
    : AdultActivityDialog(25021, texts::kAdultContinuationTitle.toString(),
                          texts::kAdultContinuationInstruction[formal].toString().arg(
                              withCapital(texts::kYouCome[formal].toString())),
                          formal, corrections, parent),
      m_block(std::move(block))
{
    // These ids name the radios in place order; the sequence test looks the radios up with the
    // same list.
    static constexpr std::array<int, kContinuationSentences> kChoiceIds{7502, 7503, 7504, 7506, 7507};
    m_choices = new QButtonGroup(this);
    auto *grid = new QGridLayout;
    for (int place = 0; place < kContinuationSentences; ++place) {
        // value(place) gives an empty string when the block holds fewer sentences than there are
        // places, so the window still builds.
        grid->addWidget(sentenceBox(1206 + place, m_block.sentences.value(place), this), place, 0);
        auto *choice = new QRadioButton(texts::kAdultNextOfText.toString(), this);
        choice->setObjectName(QString::number(kChoiceIds[std::size_t(place)]));
        // The radios start disabled and are enabled only by ticking "31212".
        choice->setEnabled(false);
        // The id is the place, so checkedId() returns the place directly, or -1 when nothing is
        // checked.
        m_choices->addButton(choice, place);
        grid->addWidget(choice, place, 1);
    }
    body()->addLayout(grid);
    m_enable = new QCheckBox(texts::kAdultEnableAnswers.toString(), this);
    m_enable->setObjectName(QStringLiteral("31212"));
    connect(m_enable, &QCheckBox::toggled, this, [this](bool on) {
        for (QAbstractButton *choice : m_choices->buttons())
            choice->setEnabled(on);
    });
    body()->addWidget(m_enable);
    addButtons(pictureButton(14898, this));
}

int ContinuationDialog::chosen() const { return m_choices->checkedId(); }

void ContinuationDialog::confirm()
{
    const int place = chosen();
    if (place < 0) {
        showNothingSelected(this);
        return;
    }
    // Only the chosen radio is marked, right when it sits at the block's true place.
    finish(continuationScore(m_block, place), {{m_choices->button(place), place == m_block.truePlace}});
}

// ---- Résumés and reactions ------------------------------------------------------

SummariesDialog::SummariesDialog(SummaryBlock block, bool formal, bool corrections, QWidget *parent)
    : AdultActivityDialog(25100, texts::kAdultSummariesTitle.toString(),
                          texts::kAdultSummariesInstruction[formal].toString().arg(texts::kSeemsToYou[formal]),
                          formal, corrections, parent),
      m_block(std::move(block))
{
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(4);
    for (int i = 0; i < kSummaries + kReactions; ++i) {
        const bool summary = i < kSummaries;
        const QString text = summary ? m_block.summaries[std::size_t(i)]
                                     : m_block.reactions[std::size_t(i - kSummaries)];
        // Markers are numbered from 1 within each group: i equal to kSummaries gives reaction 1.
        auto *marker = new QLabel(summary ? texts::kAdultSummaryMarker.toString().arg(i + 1)
                                          : texts::kAdultReactionMarker.toString().arg(i - kSummaries + 1),
                                  this);
        marker->setObjectName(QString::number(25155 + i));
        marker->setFont(sansFont(10, true));
        marker->setFixedWidth(70);
        marker->setAutoFillBackground(true);
        marker->setAlignment(Qt::AlignCenter);
        marker->setCursor(Qt::PointingHandCursor);
        // The filter on both the marker and the sentence box lets a click or Space reach select()
        // through eventFilter.
        marker->installEventFilter(this);
        auto *box = sentenceBox(25140 + i, text, this, 11);
        box->setCursor(Qt::PointingHandCursor);
        // Space picks the sentence that has the focus; Enter goes on.
        box->setFocusPolicy(Qt::StrongFocus);
        box->installEventFilter(this);
        m_markers[std::size_t(i)] = marker;
        m_sentences[std::size_t(i)] = box;
        // A little room between the résumés and the reactions.
        const int row = i + (summary ? 0 : 1);
        grid->addWidget(marker, row, 0);
        grid->addWidget(box, row, 1);
    }
    // Row kSummaries is left empty by the row offset above, and this makes that gap 10 pixels
    // tall.
    grid->setRowMinimumHeight(kSummaries, 10);
    body()->addLayout(grid);
    addButtons(pictureButton(14900, this), texts::kAdultClickToGoOn.toString());
    // Paints the initial state, with nothing picked, before the window is first shown.
    refresh();
}

void SummariesDialog::select(int sentence)
{
    // Out-of-range indices are ignored.
    if (sentence < 0 || sentence >= kSummaries + kReactions)
        return;
    // Only one résumé can be picked at a time, so a new pick replaces the last. A reaction toggles
    // instead: selecting it twice turns it off again.
    if (sentence < kSummaries)
        m_summary = sentence;
    else
        m_reactions[std::size_t(sentence - kSummaries)] = !m_reactions[std::size_t(sentence - kSummaries)];
    refresh();
}

void SummariesDialog::refresh()
{
    for (int i = 0; i < kSummaries + kReactions; ++i) {
        const bool on = i < kSummaries ? m_summary == i : m_reactions[std::size_t(i - kSummaries)];
        QPalette palette = m_markers[std::size_t(i)]->palette();
        palette.setColor(QPalette::Window, on ? QColor(255, 230, 120) : QColor(230, 230, 230));
        m_markers[std::size_t(i)]->setPalette(palette);
        QLabel *box = m_sentences[std::size_t(i)];
        QPalette text = box->palette();
        text.setColor(QPalette::Window, on ? QColor(255, 250, 205) : Qt::white);
        box->setPalette(text);
        // The gold border shows only on picked sentences. The blue focus border applies to every
        // box, so the keyboard user sees where Space will act.
        box->setStyleSheet(on ? QStringLiteral("QLabel { border: 2px solid #c09000; } QLabel:focus { border: 2px solid #0050c0; }")
                              : QStringLiteral("QLabel:focus { border: 2px solid #0050c0; }"));
    }
}

bool SummariesDialog::eventFilter(QObject *watched, QEvent *event)
{
    const bool click = event->type() == QEvent::MouseButtonPress;
    const bool space = event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space;
    if (click || space) {
        // The marker "Rés. n" / "Réac. n" answers a click as its sentence does.
        for (int i = 0; i < kSummaries + kReactions; ++i) {
            // Space comes only from the sentence boxes, since a QLabel marker takes no focus by
            // default; markers answer clicks only.
            if (watched == m_sentences[std::size_t(i)] || (click && watched == m_markers[std::size_t(i)])) {
                select(i);
                m_sentences[std::size_t(i)]->setFocus(Qt::MouseFocusReason);
                // Returning true consumes the event, and the focus moves to the sentence so a
                // later Space acts on it.
                return true;
            }
        }
    }
    return AdultActivityDialog::eventFilter(watched, event);
}

void SummariesDialog::confirm()
{
    // A negative m_summary means no résumé was picked.
    if (m_summary < 0) {
        showNothingSelected(this);
        return;
    }
    QList<std::pair<const QWidget *, bool>> marks{
        {m_sentences[std::size_t(m_summary)], m_summary == m_block.rightSummary}};
    for (int r = 0; r < kReactions; ++r) {
        // If a justified reaction is left out, it is marked wrong. If it is ticked, it is marked
        // right. A reaction that is neither ticked nor justified gets no mark.
        const bool ticked = m_reactions[std::size_t(r)];
        // A reaction marked is judged; one left out is marked only when it was wrong to leave it.
        if (ticked || m_block.justified[std::size_t(r)])
            marks.append({m_sentences[std::size_t(kSummaries + r)], ticked == m_block.justified[std::size_t(r)]});
    }
    finish(summaryScore(m_block, m_summary, m_reactions), marks);
}

// ---- Layout views -----------------------------------------------------------------

QString partCaption(Part part)
{
    switch (part) {
    case Part::Banner: return texts::kAdultPartBanner.toString();
    case Part::Title: return texts::kAdultPartTitle.toString();
    case Part::Standfirst: return texts::kAdultPartStandfirst.toString();
    case Part::KeyWords: return texts::kAdultPartKeyWords.toString();
    case Part::Notes: return texts::kAdultPartNotes.toString();
    case Part::BackCover: return texts::kAdultPartBackCover.toString();
    }
    // A Part value outside the listed cases gives an empty caption.
    return {};
}

namespace {

// The object names of the four small view pictures, by view index, and of the panel text boxes, by
// panel.
constexpr std::array<int, kViews> kViewIds{24995, 24996, 24998, 24999};
constexpr std::array<int, kPanels> kPanelTextIds{25049, 25054, 25059, 25060, 25061};
constexpr QSize kSmallView(150, 110);
constexpr QSize kLargeView(300, 220);

// Strips the '&' mnemonic marker, so captions shown in labels read as plain words.
QString plainCaption(Part part) { return partCaption(part).remove(QLatin1Char('&')); }

} // namespace

LayoutViewsDialog::LayoutViewsDialog(LayoutBlock block, int view, bool formal, bool corrections,
                                     std::array<int, kViews> nameOrder, QWidget *parent)
    : AdultActivityDialog(25040, texts::kAdultLayoutTitle.toString(),
                          view < 0 ? texts::kAdultLayoutFirstInstruction[formal].toString()
                                   : texts::kAdultLayoutLaterInstruction[formal].toString().arg(
                                         withCapital(texts::kYouKnow[formal].toString())),
                          formal, corrections, parent),
      m_block(std::move(block)), m_view(std::clamp(view, -1, kViews - 1))
{
    const std::array<Part, kViews> parts = partsOf(m_block.kind);
    auto *columns = new QHBoxLayout;

    // Left: the whole page, or the view asked about, large.
    auto *left = new QVBoxLayout;
    auto *large = new QLabel(this);
    large->setObjectName(QStringLiteral("page"));
    large->setFixedSize(kLargeView);
    large->setAlignment(Qt::AlignCenter);
    large->setFrameShape(QFrame::Box);
    // The first mode loads the whole page; a later mode loads the picture of the view asked about.
    // Scaling to 4 pixels less than the box keeps the image inside the frame.
    const QImage page = loadPicture(firstMode() ? pagePicture() : pictureOf(parts[std::size_t(m_view)]));
    if (!page.isNull())
        large->setPixmap(QPixmap::fromImage(page.scaled(kLargeView - QSize(4, 4), Qt::KeepAspectRatio,
                                                        Qt::SmoothTransformation)));
    left->addWidget(large);
    if (!firstMode()) {
        auto *shown = new QLabel(texts::kAdultPartShown.toString().arg(plainCaption(parts[std::size_t(m_view)])), this);
        shown->setFont(sansFont(10, true));
        left->addWidget(shown);
    }
    if (firstMode()) {
        auto *hint = wrappedLabel(texts::kAdultClickAView.toString(), this, sansFont(10, true));
        hint->setObjectName(QStringLiteral("25064"));
        left->addWidget(hint);
        auto *names = new QGridLayout;
        for (int b = 0; b < kViews; ++b) {
            // nameOrder[b] says which view's part button b shows. The index is clamped, so a bad
            // entry can never read outside parts. Buttons go two to a row.
            const Part part = parts[std::size_t(std::clamp(nameOrder[std::size_t(b)], 0, kViews - 1))];
            auto *button = new QPushButton(partCaption(part), this);
            button->setObjectName(QString::number(14901 + b));
            button->setEnabled(false);
            connect(button, &QPushButton::clicked, this, [this, part] { name(part); });
            names->addWidget(button, b / 2, b % 2);
            m_nameButtons[std::size_t(b)] = button;
        }
        left->addLayout(names);
        left->addStretch();
    } else {
        m_panels = new QButtonGroup(this);
        auto *panels = new QGridLayout;
        for (int p = 0; p < kPanels; ++p) {
            auto *choice = new QRadioButton(texts::kAdultPanel.toString().arg(p + 1), this);
            choice->setObjectName(QString::number(25071 + p));
            choice->setEnabled(false);
            m_panels->addButton(choice, p);
            auto *text = sentenceBox(kPanelTextIds[std::size_t(p)], m_block.panels[std::size_t(p)], this, 10);
            text->setMinimumWidth(360);
            panels->addWidget(choice, p, 0);
            panels->addWidget(text, p, 1);
        }
        left->addLayout(panels);
    }
    columns->addLayout(left, 1);

    // Right: the four views.
    auto *right = new QVBoxLayout;
    for (int v = 0; v < kViews; ++v) {
        auto *picture = new QLabel(this);
        picture->setObjectName(QString::number(kViewIds[std::size_t(v)]));
        picture->setFixedSize(kSmallView);
        picture->setAlignment(Qt::AlignCenter);
        picture->setFrameShape(QFrame::Box);
        picture->setLineWidth(2);
        const QImage image = loadPicture(pictureOf(parts[std::size_t(v)]));
        if (!image.isNull())
            picture->setPixmap(QPixmap::fromImage(
                image.scaled(kSmallView - QSize(6, 6), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        picture->installEventFilter(this);
        // Only the first mode lets a view take focus, so Space can pick it through eventFilter.
        picture->setFocusPolicy(firstMode() ? Qt::StrongFocus : Qt::NoFocus); // Space picks it
        auto *caption = new QLabel(this);
        caption->setAlignment(Qt::AlignCenter);
        caption->setFont(sansFont(10, true));
        m_views[std::size_t(v)] = picture;
        m_viewNames[std::size_t(v)] = caption;
        right->addWidget(picture);
        right->addWidget(caption);
    }
    columns->addLayout(right);
    body()->addLayout(columns);

    m_enable = new QCheckBox(texts::kAdultEnableAnswers.toString(), this);
    m_enable->setObjectName(QStringLiteral("31212"));
    connect(m_enable, &QCheckBox::toggled, this, [this](bool on) {
        for (QPushButton *button : m_nameButtons) {
            if (button)
                button->setEnabled(on);
        }
        if (m_panels) {
            for (QAbstractButton *choice : m_panels->buttons())
                choice->setEnabled(on);
        }
    });
    body()->addWidget(m_enable);
    addButtons(pictureButton(14905, this));
    // In a later mode the selection is fixed to the view asked about; selectView ignores calls
    // outside the first mode.
    if (!firstMode())
        m_selected = m_view;
    refresh();
}

void LayoutViewsDialog::selectView(int view)
{
    if (!firstMode() || view < 0 || view >= kViews)
        return;
    m_selected = view;
    refresh();
}

void LayoutViewsDialog::name(Part part)
{
    if (!firstMode())
        return;
    // Names the selected view, then looks ahead cyclically for the next view without a name. With
    // 4 views, view 1 selected and view 2 already named, the selection moves to 3. Once every view
    // is named, the selection stays where it is.
    m_names[std::size_t(m_selected)] = part;
    // On to the next view still without a name.
    for (int step = 1; step <= kViews; ++step) {
        const int next = (m_selected + step) % kViews;
        if (!m_names[std::size_t(next)]) {
            m_selected = next;
            break;
        }
    }
    refresh();
}

int LayoutViewsDialog::chosenPanel() const { return m_panels ? m_panels->checkedId() : -1; }

bool LayoutViewsDialog::pictureShown(int view) const
{
    // pixmap() is null when loadPicture gave no image, so this reports whether the view shows a
    // picture.
    return view >= 0 && view < kViews && !m_views[std::size_t(view)]->pixmap().isNull();
}

void LayoutViewsDialog::refresh()
{
    for (int v = 0; v < kViews; ++v) {
        QLabel *picture = m_views[std::size_t(v)];
        // The selected view gets a red, thicker frame; the others a thin grey one.
        setTextColour(picture, v == m_selected ? QColor(200, 0, 0) : QColor(160, 160, 160));
        picture->setLineWidth(v == m_selected ? 3 : 1);
        if (firstMode())
            m_viewNames[std::size_t(v)]->setText(m_names[std::size_t(v)] ? plainCaption(*m_names[std::size_t(v)])
                                                                          : texts::kAdultNotNamed.toString());
    }
}

bool LayoutViewsDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress
        || (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space)) {
        for (int v = 0; v < kViews; ++v) {
            if (watched == m_views[std::size_t(v)]) {
                // In a later mode selectView does nothing, but the click or Space is still
                // consumed.
                selectView(v);
                return true;
            }
        }
    }
    return AdultActivityDialog::eventFilter(watched, event);
}

void LayoutViewsDialog::confirm()
{
    if (firstMode()) {
        const auto named = std::count_if(m_names.begin(), m_names.end(), [](const auto &n) { return n.has_value(); });
        // No view named shows "nothing selected", and some views named remind that the work is not
        // finished. Only when all are named does the window score and close.
        if (named == 0) {
            showNothingSelected(this);
            return;
        }
        if (named < kViews) {
            remind(AdultMessage::NotFinished);
            return;
        }
        const std::array<Part, kViews> parts = partsOf(m_block.kind);
        QList<std::pair<const QWidget *, bool>> marks;
        for (int v = 0; v < kViews; ++v)
            marks.append({m_viewNames[std::size_t(v)], m_names[std::size_t(v)] == parts[std::size_t(v)]});
        finish(namingScore(m_block, m_names), marks);
        return;
    }
    const int panel = chosenPanel();
    if (panel < 0) {
        showNothingSelected(this);
        return;
    }
    // Only the chosen panel is marked, right when it is the panel of the view asked about.
    finish(panelScore(m_block, m_view, panel), {{m_panels->button(panel), panel == m_block.panelOfView[std::size_t(m_view)]}});
}

} // namespace odra
