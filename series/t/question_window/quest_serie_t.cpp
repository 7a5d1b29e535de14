#include "series/t/question_window/quest_serie_t.h"

#include "platform/prompts.h"
#include "platform/texts.h"
#include "platform/widgets/beep.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/quit_question.h"
#include "platform/widgets/screen_fit.h"
#include "platform/widgets/window_placement.h"
#include "series/t/question_texts.h"
#include "series/t/question_window/corrections.h"
#include "series/t/question_window/message_t.h"
#include "series/t/question_window/window_look.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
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

constexpr auto kLabelMime = "application/x-odra-etiquette";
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
        setFocusPolicy(Qt::StrongFocus);
        setSelected(false);
    }

    // A label picked with the keyboard or a click waits for its sentence.
    void setSelected(bool on)
    {
        setStyleSheet(QStringLiteral("QLabel { background: %1; color: black; border: %2 solid %3;"
                                     " border-radius: 6px; padding: 4px 10px; }"
                                     " QLabel:focus { border-color: #0050c0; }")
                          .arg(on ? QStringLiteral("#ffd84a") : QStringLiteral("#fff3a0"),
                               on ? QStringLiteral("3px") : QStringLiteral("1px"),
                               on ? QStringLiteral("#0050c0") : QStringLiteral("#806000")));
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton) {
            m_pressedAt = event->position().toPoint();
            setFocus(Qt::MouseFocusReason);
            dialog()->selectLabel(m_label);
            event->accept(); // not on to the place below, which would take it
            return;
        }
        QLabel::mousePressEvent(event);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            dialog()->selectLabel(dialog()->selectedLabel() == m_label ? -1 : m_label);
            event->accept();
            return;
        default:
            QLabel::keyPressEvent(event);
        }
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!(event->buttons() & Qt::LeftButton)
            || (event->position().toPoint() - m_pressedAt).manhattanLength() < QApplication::startDragDistance())
            return;
        auto *drag = new QDrag(this);
        drag->setMimeData(Quest_Serie_T::labelMimeData(m_label));
        drag->setPixmap(grab());
        drag->setHotSpot(m_pressedAt);
        setCursor(Qt::ClosedHandCursor);
        drag->exec(Qt::MoveAction);
        setCursor(Qt::OpenHandCursor);
    }

private:
    Quest_Serie_T *dialog() const { return static_cast<Quest_Serie_T *>(window()); }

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
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    // With a label picked: Enter, Space or a click put it here. Without one,
    // Enter goes on to the dialog's default button.
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if ((enter || event->key() == Qt::Key_Space) && m_dialog->selectedLabel() >= 0) {
            m_dialog->placeSelectedLabel(m_sentence);
            event->accept();
            return;
        }
        QFrame::keyPressEvent(event);
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && m_dialog->selectedLabel() >= 0) {
            m_dialog->placeSelectedLabel(m_sentence);
            event->accept();
            return;
        }
        QFrame::mousePressEvent(event);
    }
    void focusInEvent(QFocusEvent *event) override
    {
        setHighlighted(true);
        QFrame::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        setHighlighted(false);
        QFrame::focusOutEvent(event);
    }

    void dragEnterEvent(QDragEnterEvent *event) override
    {
        if (Quest_Serie_T::labelOf(event->mimeData()) < 0)
            return;
        event->acceptProposedAction();
        setHighlighted(true);
    }
    void dragLeaveEvent(QDragLeaveEvent *) override { setHighlighted(hasFocus()); }
    void dropEvent(QDropEvent *event) override
    {
        setHighlighted(hasFocus());
        const int label = Quest_Serie_T::labelOf(event->mimeData());
        if (label >= 0 && m_dialog->placeLabel(label, m_sentence))
            event->acceptProposedAction();
    }

    const int m_sentence;

private:
    void setHighlighted(bool on)
    {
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
    SentenceRow(Quest_Serie_T *dialog, int position, int sentence, const QString &text, int points, int slotWidth)
        : LabelDropTarget(dialog, sentence)
    {
        setObjectName(QStringLiteral("row%1").arg(position));
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(4, 3, 4, 3);
        layout->setSpacing(10);

        place = new QFrame;
        place->setObjectName(QStringLiteral("place%1").arg(position));
        place->setFixedWidth(slotWidth);
        place->setMinimumHeight(34);
        place->setFrameShape(QFrame::StyledPanel);
        place->setFrameShadow(QFrame::Sunken);
        place->setStyleSheet(QStringLiteral("QFrame#place%1 { border: 1px dashed #909090; }").arg(position));
        slot = new QHBoxLayout(place);
        slot->setContentsMargins(2, 2, 2, 2);
        slot->setAlignment(Qt::AlignCenter);
        auto *left = new QVBoxLayout;
        left->setSpacing(2);
        left->addWidget(place);
        // The right label, shown by the corrections under a wrong one.
        correction = new QLabel;
        correction->setObjectName(QStringLiteral("correction%1").arg(position));
        correction->setFont(sansFont(9, true));
        correction->setWordWrap(true);
        correction->setFixedWidth(slotWidth);
        correction->setStyleSheet(QStringLiteral("color: #006000"));
        correction->hide();
        left->addWidget(correction);
        layout->addLayout(left);
        // Where the corrections cross a wrong label out, beside it.
        cross = new QWidget;
        cross->setObjectName(QStringLiteral("croix%1").arg(position));
        cross->setFixedSize(22, 22);
        layout->addWidget(cross, 0, Qt::AlignVCenter);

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
        // As wide as before on a screen that has room; narrower, wrapping
        // over more lines, on a small one.
        edit->setMinimumWidth(textColumnWidth(480, slotWidth + 140));
        edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        layout->addWidget(edit, 1);
    }

    QFrame *place = nullptr;
    QHBoxLayout *slot = nullptr;
    QLabel *correction = nullptr;
    QWidget *cross = nullptr;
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
    m_placement = QList<int>(m_setup.labels.size(), -1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(8);

    auto *instruction = new QLabel(m_setup.instruction);
    instruction->setObjectName(QStringLiteral("instruction"));
    instruction->setFont(sansFont(11, true));
    instruction->setAlignment(Qt::AlignCenter);
    layout->addWidget(instruction);

    // The tray stays in view; the sentences scroll when the screen is short.
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    if (!m_setup.heading.isEmpty()) {
        auto *heading = new QLabel(displayText(m_setup.heading));
        heading->setObjectName(QStringLiteral("1259"));
        heading->setFont(serifFont(m_setup.sentencePoints + 1, true));
        heading->setTextFormat(Qt::PlainText);
        heading->setWordWrap(true);
        column->addWidget(heading);
    }

    m_tray = new LabelTray(this);
    layout->addWidget(m_tray);
    int slotWidth = 0;
    for (int label = 0; label < m_setup.labels.size(); ++label) {
        auto *chip = new LabelChip(label, m_setup.labels[label]);
        m_chips.append(chip);
        slotWidth = std::max(slotWidth, chip->sizeHint().width());
        m_tray->chips->addWidget(chip);
    }
    m_tray->setMinimumHeight(m_chips.isEmpty() ? 0 : m_chips.first()->sizeHint().height() + 16);
    slotWidth += 16;

    m_rows = QList<SentenceRow *>(count, nullptr);
    for (int sentence = 0; sentence < count; ++sentence) {
        const int position = m_positions[sentence];
        m_rows[position] = new SentenceRow(this, position, sentence, m_setup.sentences[sentence],
                                           m_setup.sentencePoints, slotWidth);
    }
    for (SentenceRow *row : m_rows)
        column->addWidget(row);

    if (!m_setup.freeTextExplanation.isEmpty()) {
        auto *explanation = new QLabel(displayText(m_setup.freeTextExplanation));
        explanation->setObjectName(QStringLiteral("explanation"));
        explanation->setTextFormat(Qt::PlainText);
        explanation->setWordWrap(true);
        explanation->setFont(sansFont(10));
        column->addWidget(explanation);
        auto *row = new QHBoxLayout;
        m_freeText = new QPlainTextEdit;
        m_freeText->setObjectName(QStringLiteral("1258"));
        m_freeText->setFont(serifFont(m_setup.sentencePoints));
        m_freeText->setMinimumHeight(3 * m_freeText->fontMetrics().lineSpacing() + 12);
        connect(m_freeText, &QPlainTextEdit::textChanged, this, [this] {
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
        column->addLayout(row);
    }
    layout->addWidget(new FittingScrollArea(content, this), 1);

    auto *buttons = new QHBoxLayout;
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

    // In reading order: the labels, the sentences from the top, the free
    // text, then the buttons.
    QList<QWidget *> order;
    for (LabelChip *chip : m_chips)
        order.append(chip);
    for (SentenceRow *row : m_rows)
        order.append(row);
    order.append(m_tray);
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setFocusPolicy(Qt::StrongFocus);
    if (m_freeText)
        order.append({m_freeText, findChild<QPushButton *>(QStringLiteral("998"))});
    for (const char *name : {"9", "14899", "2", "1"}) {
        if (auto *button = findChild<QPushButton *>(QLatin1String(name)))
            order.append(button);
    }
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    m_overlay = new CorrectionsOverlay(this);
    centreOnFirstShow(this, m_chips.isEmpty() ? static_cast<QWidget *>(ok) : m_chips.first());
}

Quest_Serie_T::~Quest_Serie_T() = default;

void Quest_Serie_T::selectLabel(int label)
{
    m_selected = label >= 0 && label < m_chips.size() ? label : -1;
    for (int k = 0; k < m_chips.size(); ++k)
        m_chips[k]->setSelected(k == m_selected);
}

void Quest_Serie_T::placeSelectedLabel(int sentence)
{
    const int label = m_selected;
    if (label < 0)
        return;
    selectLabel(-1);
    placeLabel(label, sentence);
    // On to the next label still waiting, so the keyboard goes on placing.
    for (int k = 0; k < m_chips.size(); ++k) {
        if (m_placement[k] < 0) {
            m_chips[k]->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    if (QPushButton *ok = findChild<QPushButton *>(QStringLiteral("1")))
        ok->setFocus(Qt::TabFocusReason);
}

QMimeData *Quest_Serie_T::labelMimeData(int label)
{
    auto *data = new QMimeData;
    data->setData(QString::fromLatin1(kLabelMime), QByteArray::number(label));
    return data;
}

int Quest_Serie_T::labelOf(const QMimeData *data)
{
    if (!data || !data->hasFormat(QString::fromLatin1(kLabelMime)))
        return -1;
    bool ok = false;
    const int label = data->data(QString::fromLatin1(kLabelMime)).toInt(&ok);
    return ok && label >= 0 ? label : -1;
}

bool Quest_Serie_T::placeLabel(int label, int sentence)
{
    if (label < 0 || label >= m_placement.size() || sentence < -1 || sentence >= m_setup.sentences.size())
        return false;
    const int from = m_placement[label];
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
            SentenceRow *row = m_rows[m_positions[sentence]];
            row->slot->addWidget(chip);
        }
        chip->show();
    }
}

void Quest_Serie_T::putAllBack()
{
    for (int &sentence : m_placement)
        sentence = -1;
    relayout();
}

bool Quest_Serie_T::allPlaced() const { return !m_placement.contains(-1); }

int Quest_Serie_T::score() const { return m_setup.score ? m_setup.score(m_placement) : 0; }

QString Quest_Serie_T::freeText() const { return m_freeText ? m_freeText->toPlainText() : QString(); }

void Quest_Serie_T::confirm()
{
    if (!allPlaced()) {
        showMessageT(this, m_setup.notFinished, Message_T::Kind::Reminder);
        return;
    }
    const int result = score();
    if (m_corrections) {
        showCorrections();
        m_corrections = keepCorrections(this);
        m_overlay->clear();
    }
    done(result);
}

bool Quest_Serie_T::isRight(int label, int sentence) const
{
    return m_setup.isRight ? m_setup.isRight(label, sentence) : label == sentence;
}

void Quest_Serie_T::showCorrections()
{
    // A right label is circled. A wrong one stays readable: the cross goes
    // beside it and the label that belonged there is written under it.
    QList<std::pair<QWidget *, bool>> marks;
    for (int label = 0; label < m_chips.size(); ++label) {
        const int sentence = m_placement[label];
        if (isRight(label, sentence)) {
            marks.append({m_chips[label], true});
            continue;
        }
        SentenceRow *row = m_rows[m_positions[sentence]];
        int rightLabel = -1;
        for (int k = 0; k < m_chips.size() && rightLabel < 0; ++k) {
            if (isRight(k, sentence))
                rightLabel = k;
        }
        row->correction->setText(rightLabel >= 0 ? texts::kRightLabel.toString().arg(m_setup.labels[rightLabel])
                                                 : texts::kNoLabelHere.toString());
        row->correction->show();
        marks.append({row->cross, false});
    }
    // The notes take their room before the marks are placed.
    layout()->activate();
    for (SentenceRow *row : m_rows)
        row->layout()->activate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (const auto &[widget, right] : marks)
        m_overlay->addMark(widget, right);
    repaint();
}

QString Quest_Serie_T::correctionAt(int position) const
{
    const SentenceRow *row = m_rows.value(position);
    return row && !row->correction->isHidden() ? row->correction->text() : QString();
}

void Quest_Serie_T::showHelp()
{
    Aide_Serie_T help(m_setup.help, this);
    help.exec();
}

void Quest_Serie_T::quit()
{
    if (confirmQuit(this, m_setup.formal))
        done(-5);
}

void Quest_Serie_T::paintEvent(QPaintEvent *) { paintDialogBorder(*this); }

void Aide_Serie_T::paintEvent(QPaintEvent *) { paintDialogBorder(*this); }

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
