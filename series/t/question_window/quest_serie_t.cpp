/*
 * Implements the labelling question. The learner drags label chips from a tray onto sentence rows,
 * one label per sentence, and then confirms. m_placement maps each label index to a sentence
 * index, or -1 for the tray, and holds the whole answer. placeLabel changes it, and relayout
 * rebuilds the chips' places from it. Sentences keep their file index for scoring, but they appear
 * in the row order given by m_positions. A drag carries the label number in a private MIME type,
 * and each drop target decodes it and calls placeLabel. confirm insists on every label being
 * placed, may show correction marks and ask whether to keep them, and then closes with the score.
 * Quit closes with -5.
 */
#include "series/t/question_window/quest_serie_t.h"

#include "platform/prompts.h"
#include "platform/texts.h"
#include "platform/widgets/beep.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/window_placement.h"
#include "series/t/question_texts.h"
#include "series/t/question_window/corrections.h"
#include "series/t/question_window/message_t.h"
#include "series/t/question_window/window_look.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

namespace odra {

namespace {

// A MIME type of its own, so labelOf ignores data dragged in from anywhere else.
constexpr auto kLabelMime = "application/x-odra-etiquette";
// Object names are numbered from these bases. The sentence text at row position p is named 1206+p,
// and label l is named 1211+l; the third label (index 2) is "1213".
constexpr int kFirstSentenceId = 1206;
constexpr int kFirstLabelId = 1211;

} // namespace

// A label the learner drags. It lives in the tray or on a sentence.
class LabelChip final : public QLabel
{
public:
    LabelChip(int label, const QString &text) : QLabel(text), m_label(label)
    {
        setObjectName(QString::number(kFirstLabelId + label));
        setFont(sansFont(10, true));
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignCenter);
        setStyleSheet(QStringLiteral("QLabel { background: #fff3a0; color: black; border: 1px solid #806000;"
                                     " border-radius: 6px; padding: 4px 10px; }"));
        setCursor(Qt::OpenHandCursor);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        // The press point is used both for the drag threshold and as the hot spot, so the chip's
        // picture stays under the cursor where it was grabbed.
        if (event->button() == Qt::LeftButton)
            m_pressedAt = event->position().toPoint();
        QLabel::mousePressEvent(event);
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        // A drag starts only while the left button is held, and only after the pointer has moved
        // the platform's drag distance (Manhattan length) from the press.
        if (!(event->buttons() & Qt::LeftButton)
            || (event->position().toPoint() - m_pressedAt).manhattanLength() < QApplication::startDragDistance())
            return;
        auto *drag = new QDrag(this);
        drag->setMimeData(Quest_Serie_T::labelMimeData(m_label));
        drag->setPixmap(grab());
        drag->setHotSpot(m_pressedAt);
        setCursor(Qt::ClosedHandCursor);
        // exec runs a nested loop until the drop or the cancel. The chip is moved by the drop
        // target's call to placeLabel, not here.
        drag->exec(Qt::MoveAction);
        setCursor(Qt::OpenHandCursor);
    }

private:
    int m_label;
    QPoint m_pressedAt;
};

// A place a label can be dropped on: a sentence, or the tray (-1). It lights
// up while a label is held over it.
class LabelDropTarget : public QFrame
{
public:
    LabelDropTarget(Quest_Serie_T *dialog, int sentence) : m_sentence(sentence), m_dialog(dialog)
    {
        setAcceptDrops(true);
    }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override
    {
        // Data that is not a label is left unaccepted, so the cursor shows no drop here and no
        // highlight appears.
        if (Quest_Serie_T::labelOf(event->mimeData()) < 0)
            return;
        event->acceptProposedAction();
        setHighlighted(true);
    }
    void dragLeaveEvent(QDragLeaveEvent *) override { setHighlighted(false); }
    void dropEvent(QDropEvent *event) override
    {
        setHighlighted(false);
        const int label = Quest_Serie_T::labelOf(event->mimeData());
        // The drop is accepted only when placeLabel took the label.
        if (label >= 0 && m_dialog->placeLabel(label, m_sentence))
            event->acceptProposedAction();
    }

    // Sentence index in file order, or -1 for the tray.
    const int m_sentence;

private:
    void setHighlighted(bool on)
    {
        // The selector names this frame only. The sentence text is a QLabel, which is also a
        // QFrame, and the place frame is a QFrame, so without the name they would light up too. An
        // empty sheet removes the highlight.
        setStyleSheet(on ? QStringLiteral("QFrame#%1 { background: #e0f0ff; }").arg(objectName()) : QString());
    }

    Quest_Serie_T *m_dialog;
};

// Where the labels wait before they are placed; dropping one here takes it off its sentence.
class LabelTray final : public LabelDropTarget
{
public:
    explicit LabelTray(Quest_Serie_T *dialog) : LabelDropTarget(dialog, -1)
    {
        setObjectName(QStringLiteral("tray"));
        setFrameShape(QFrame::StyledPanel);
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(10, 6, 10, 6);
        auto *caption = new QLabel(texts::kLabelsTray.toString());
        caption->setFont(sansFont(10));
        layout->addWidget(caption);
        // Filled by the dialog's constructor and refilled by relayout with the labels that are in
        // the tray.
        chips = new QHBoxLayout;
        chips->setSpacing(12);
        layout->addLayout(chips);
        layout->addStretch(1);
    }

    QHBoxLayout *chips = nullptr;
};

// One sentence on screen: the place for its label, then its words.
class SentenceRow final : public LabelDropTarget
{
public:
    // position is the row's place on screen and names its widgets. sentence is the file index that
    // drops report.
    SentenceRow(Quest_Serie_T *dialog, int position, int sentence, const QString &text, int points, int slotWidth)
        : LabelDropTarget(dialog, sentence)
    {
        setObjectName(QStringLiteral("row%1").arg(position));
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(4, 3, 4, 3);
        layout->setSpacing(10);

        place = new QFrame;
        place->setObjectName(QStringLiteral("place%1").arg(position));
        // Every slot gets the same fixed width, computed to fit the widest chip.
        place->setFixedWidth(slotWidth);
        place->setMinimumHeight(34);
        place->setFrameShape(QFrame::StyledPanel);
        place->setFrameShadow(QFrame::Sunken);
        place->setStyleSheet(QStringLiteral("QFrame#place%1 { border: 1px dashed #909090; }").arg(position));
        // Holds the chip placed on this sentence, and at most one, since placeLabel swaps out the
        // one already there.
        slot = new QHBoxLayout(place);
        slot->setContentsMargins(2, 2, 2, 2);
        slot->setAlignment(Qt::AlignCenter);
        layout->addWidget(place, 0, Qt::AlignVCenter);

        edit = new QLabel(displayText(text));
        edit->setObjectName(QString::number(kFirstSentenceId + position));
        QFont font = serifFont(points);
        font.setWeight(QFont::Normal);
        edit->setFont(font);
        edit->setTextFormat(Qt::PlainText);
        edit->setWordWrap(true);
        edit->setFrameShape(QFrame::StyledPanel);
        edit->setFrameShadow(QFrame::Sunken);
        edit->setAutoFillBackground(true);
        QPalette look = edit->palette();
        look.setColor(QPalette::Window, Qt::white);
        edit->setPalette(look);
        edit->setMargin(6);
        edit->setMinimumWidth(480);
        edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        layout->addWidget(edit, 1);
    }

    QFrame *place = nullptr;
    QHBoxLayout *slot = nullptr;
    QLabel *edit = nullptr;
};

Quest_Serie_T::Quest_Serie_T(QuestionSetup setup, QList<int> positions, QWidget *parent)
    : QDialog(parent), m_setup(std::move(setup)), m_positions(std::move(positions)),
      m_corrections(m_setup.corrections)
{
    setObjectName(QString::number(m_setup.dialogNumber));
    setWindowTitle(m_setup.title);
    paintWhite(this);
    const int count = int(m_setup.sentences.size());
    // The positions must be a permutation of 0..count-1. For example, [2,0,1] sorts to [0,1,2] and
    // is kept. [0,0,2] fails at index 1, and so does a list of the wrong length; both fall back to
    // file order.
    QList<int> sorted = m_positions;
    std::sort(sorted.begin(), sorted.end());
    bool distinct = sorted.size() == count;
    for (int i = 0; distinct && i < count; ++i)
        distinct = sorted[i] == i;
    if (!distinct) { // a caller's slip: show them in file order
        m_positions.clear();
        for (int i = 0; i < count; ++i)
            m_positions.append(i);
    }
    // Every label starts in the tray.
    m_placement = QList<int>(m_setup.labels.size(), -1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(8);

    auto *instruction = new QLabel(m_setup.instruction);
    instruction->setObjectName(QStringLiteral("instruction"));
    instruction->setFont(sansFont(11, true));
    instruction->setAlignment(Qt::AlignCenter);
    layout->addWidget(instruction);

    if (!m_setup.heading.isEmpty()) {
        auto *heading = new QLabel(displayText(m_setup.heading));
        heading->setObjectName(QStringLiteral("1259"));
        heading->setFont(serifFont(m_setup.sentencePoints + 1, true));
        heading->setTextFormat(Qt::PlainText);
        heading->setWordWrap(true);
        layout->addWidget(heading);
    }

    m_tray = new LabelTray(this);
    layout->addWidget(m_tray);
    int slotWidth = 0;
    for (int label = 0; label < m_setup.labels.size(); ++label) {
        auto *chip = new LabelChip(label, m_setup.labels[label]);
        m_chips.append(chip);
        // The slot width is the widest chip's size hint plus 16. For example, hints of 84 and 120
        // give slots 136 pixels wide.
        slotWidth = std::max(slotWidth, chip->sizeHint().width());
        m_tray->chips->addWidget(chip);
    }
    // The tray keeps room for one chip's height plus 16, even once every chip has left it. With no
    // labels, it has no minimum.
    m_tray->setMinimumHeight(m_chips.isEmpty() ? 0 : m_chips.first()->sizeHint().height() + 16);
    slotWidth += 16;

    // m_rows is indexed by screen position. Sentence s goes into row m_positions[s], and the rows
    // are then added to the layout in position order.
    m_rows = QList<SentenceRow *>(count, nullptr);
    for (int sentence = 0; sentence < count; ++sentence) {
        const int position = m_positions[sentence];
        m_rows[position] = new SentenceRow(this, position, sentence, m_setup.sentences[sentence],
                                           m_setup.sentencePoints, slotWidth);
    }
    for (SentenceRow *row : m_rows)
        layout->addWidget(row);

    if (!m_setup.freeTextExplanation.isEmpty()) {
        auto *explanation = new QLabel(displayText(m_setup.freeTextExplanation));
        explanation->setObjectName(QStringLiteral("explanation"));
        explanation->setTextFormat(Qt::PlainText);
        explanation->setWordWrap(true);
        explanation->setFont(sansFont(10));
        layout->addWidget(explanation);
        auto *row = new QHBoxLayout;
        m_freeText = new QPlainTextEdit;
        m_freeText->setObjectName(QStringLiteral("1258"));
        m_freeText->setFont(serifFont(m_setup.sentencePoints));
        m_freeText->setFixedHeight(90);
        connect(m_freeText, &QPlainTextEdit::textChanged, this, [this] {
            // Text past the limit is cut off. The cursor is kept where it was, but no further than
            // the limit, and the user hears a beep. For example, with a limit of 200, pasting up
            // to 250 characters leaves 200 with the cursor at 200. setPlainText fires this handler
            // again, but the text now fits, so it returns at once.
            const QString text = m_freeText->toPlainText();
            if (text.size() <= m_setup.freeTextLimit)
                return;
            const int cursor = std::min(m_freeText->textCursor().position(), m_setup.freeTextLimit);
            m_freeText->setPlainText(text.left(m_setup.freeTextLimit));
            QTextCursor at = m_freeText->textCursor();
            at.setPosition(cursor);
            m_freeText->setTextCursor(at);
            beep();
        });
        row->addWidget(m_freeText, 1);
        auto *clear = new QPushButton(texts::kClearFreeText.toString());
        clear->setObjectName(QStringLiteral("998"));
        clear->setAutoDefault(false);
        connect(clear, &QPushButton::clicked, m_freeText, &QPlainTextEdit::clear);
        row->addWidget(clear, 0, Qt::AlignTop);
        layout->addLayout(row);
    }

    auto *buttons = new QHBoxLayout;
    // The help button appears only when there is help text, and the put-back button only when the
    // setup asks for it.
    if (!m_setup.help.isEmpty()) {
        auto *help = new QPushButton(texts::kHelp.toString());
        help->setObjectName(QStringLiteral("9"));
        help->setAutoDefault(false);
        connect(help, &QPushButton::clicked, this, &Quest_Serie_T::showHelp);
        buttons->addWidget(help);
    }
    if (m_setup.putBackButton) {
        auto *back = new QPushButton(texts::kPutLabelsBack.toString());
        back->setObjectName(QStringLiteral("14899"));
        back->setAutoDefault(false);
        connect(back, &QPushButton::clicked, this, &Quest_Serie_T::putAllBack);
        buttons->addWidget(back);
    }
    buttons->addStretch(1);
    auto *quit = new QPushButton(texts::kQuit.toString());
    quit->setObjectName(QStringLiteral("2"));
    // Every other button has autoDefault off, so Enter always goes to OK, the default button.
    quit->setAutoDefault(false);
    connect(quit, &QPushButton::clicked, this, &Quest_Serie_T::quit);
    buttons->addWidget(quit);
    auto *ok = new QPushButton(texts::kOk.toString());
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    ok->setMinimumWidth(90);
    connect(ok, &QPushButton::clicked, this, &Quest_Serie_T::confirm);
    buttons->addWidget(ok);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    // Created last, over the whole dialog. setMarks raises it again when it is used.
    m_overlay = new CorrectionsOverlay(this);
    centreOnFirstShow(this, ok);
}

Quest_Serie_T::~Quest_Serie_T() = default;

QMimeData *Quest_Serie_T::labelMimeData(int label)
{
    // The caller owns the returned object. QDrag::setMimeData takes it over.
    auto *data = new QMimeData;
    data->setData(QString::fromLatin1(kLabelMime), QByteArray::number(label));
    return data;
}

int Quest_Serie_T::labelOf(const QMimeData *data)
{
    // Gives -1 for null data, foreign data, non-numeric data or a negative number.
    if (!data || !data->hasFormat(QString::fromLatin1(kLabelMime)))
        return -1;
    bool ok = false;
    const int label = data->data(QString::fromLatin1(kLabelMime)).toInt(&ok);
    return ok && label >= 0 ? label : -1;
}

bool Quest_Serie_T::placeLabel(int label, int sentence)
{
    // Refuses labels out of range and sentences below -1 or past the last one. -1 stands for the
    // tray.
    if (label < 0 || label >= m_placement.size() || sentence < -1 || sentence >= m_setup.sentences.size())
        return false;
    const int from = m_placement[label];
    // A drop on the label's own place changes nothing but still counts as success.
    if (from == sentence)
        return true;
    if (sentence >= 0) {
        // One label per sentence: the one already there goes where this one was.
        const int other = int(m_placement.indexOf(sentence));
        if (other >= 0)
            m_placement[other] = from;
    }
    m_placement[label] = sentence;
    relayout();
    return true;
}

void Quest_Serie_T::relayout()
{
    // Every chip is taken out of every layout, then re-added from m_placement alone. removeWidget
    // does nothing on a layout that does not hold the chip.
    for (LabelChip *chip : m_chips) {
        m_tray->chips->removeWidget(chip);
        for (SentenceRow *row : m_rows)
            row->slot->removeWidget(chip);
    }
    for (int label = 0; label < m_chips.size(); ++label) {
        LabelChip *chip = m_chips[label];
        const int sentence = m_placement[label];
        if (sentence < 0) {
            m_tray->chips->addWidget(chip);
        } else {
            // m_positions turns the sentence index into the row where that sentence is shown.
            SentenceRow *row = m_rows[m_positions[sentence]];
            row->slot->addWidget(chip);
        }
        // Adding a chip to another layout can reparent it, and a reparented widget is hidden until
        // shown again.
        chip->show();
    }
}

void Quest_Serie_T::putAllBack()
{
    for (int &sentence : m_placement)
        sentence = -1;
    relayout();
}

// Placed means no label still has the tray value -1.
bool Quest_Serie_T::allPlaced() const { return !m_placement.contains(-1); }

// Scoring is left to the setup's callback, and the score is 0 without one.
int Quest_Serie_T::score() const { return m_setup.score ? m_setup.score(m_placement) : 0; }

QString Quest_Serie_T::freeText() const { return m_freeText ? m_freeText->toPlainText() : QString(); }

void Quest_Serie_T::confirm()
{
    if (!allPlaced()) {
        // The reminder keeps the dialog open, so the learner can finish placing labels.
        showMessageT(this, m_setup.notFinished, Message_T::Kind::Reminder);
        return;
    }
    const int result = score();
    if (m_corrections) {
        for (int label = 0; label < m_chips.size(); ++label) {
            // Without an isRight callback, a label is right when it sits on the sentence with its
            // own index.
            const bool right = m_setup.isRight ? m_setup.isRight(label, m_placement[label])
                                               : m_placement[label] == label;
            // Every label has been placed at this point, so each mark surrounds or crosses a chip
            // on its sentence row.
            m_overlay->addMark(m_chips[label], right);
        }
        // The learner's answer decides whether the next dialogs show corrections. The marks are
        // removed before this dialog closes.
        m_corrections = keepCorrections(this);
        m_overlay->clear();
    }
    // Closes with the score, whereas quit closes with -5.
    done(result);
}

void Quest_Serie_T::showHelp()
{
    Aide_Serie_T help(m_setup.help, this);
    help.exec();
}

void Quest_Serie_T::quit() { done(-5); }

void Quest_Serie_T::paintEvent(QPaintEvent *) { paintDialogBorder(*this); }

void Aide_Serie_T::paintEvent(QPaintEvent *) { paintDialogBorder(*this); }

// A plain help window over the question, closed by its single button with accept.
Aide_Serie_T::Aide_Serie_T(const QString &text, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("1270"));
    setWindowTitle(texts::kHelpTitle.toString());
    paintWhite(this);
    auto *words = new QLabel(displayText(text));
    words->setObjectName(QStringLiteral("text"));
    words->setTextFormat(Qt::PlainText);
    words->setWordWrap(true);
    words->setFont(sansFont(11));
    words->setMinimumWidth(520);
    words->setMargin(8);
    auto *close = new QPushButton(texts::kHelpClose.toString());
    close->setObjectName(QStringLiteral("1"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(words);
    layout->addWidget(close, 0, Qt::AlignRight);
    centreOnFirstShow(this, close);
}

} // namespace odra
