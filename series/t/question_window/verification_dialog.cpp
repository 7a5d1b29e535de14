/*
 * Builds and runs the verification dialog: three statements, each with a group of three radio
 * buttons, whose button ids are the verdict values so a checked id converts straight back to a
 * Verdict. confirm collects the three choices, scores them against the block's expected verdicts,
 * optionally shows corrections on an overlay, and closes the dialog with that score; quit closes
 * with -5. setAnswer clicks the real button, so scripted answers go through the same groups that
 * answer reads.
 */
#include "series/t/question_window/verification_dialog.h"

#include "platform/prompts.h"
#include "platform/texts.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/window_placement.h"
#include "series/t/question_texts.h"
#include "series/t/question_window/corrections.h"
#include "series/t/question_window/message_t.h"
#include "series/t/question_window/window_look.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace odra {

namespace {

// Fixed order of the choices: it sets both the left-to-right order of the buttons and the offset
// used by buttonId.
constexpr std::array<Verdict, 3> kVerdicts{Verdict::True, Verdict::False, Verdict::NotSaid};

QString caption(Verdict verdict)
{
    switch (verdict) {
    case Verdict::True: return texts::kTrue.toString();
    case Verdict::False: return texts::kFalse.toString();
    case Verdict::NotSaid: return texts::kNotSaid.toString();
    }
    return {};
}

} // namespace

// Each statement takes four ids, offset by the verdict's index in kVerdicts: statement 1 with
// NotSaid gives 7502 + 4 + 2 = 7508.
int Verification_Serie_T::buttonId(int statement, Verdict verdict)
{
    return 7502 + 4 * statement + int(std::find(kVerdicts.begin(), kVerdicts.end(), verdict) - kVerdicts.begin());
}

Verification_Serie_T::Verification_Serie_T(const VerificationBlock &block, bool formal, bool corrections,
                                           QWidget *parent)
    : QDialog(parent), m_block(block), m_formal(formal), m_corrections(corrections)
{
    // Object names are the identifiers tests and drivers look windows and widgets up by.
    setObjectName(QStringLiteral("7526"));
    setWindowTitle(texts::kVerificationTitle.toString());
    paintWhite(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(10);
    auto *prompt = new QLabel(formal ? texts::kVerificationPromptFormal.toString()
                                     : texts::kVerificationPromptFamiliar.toString());
    prompt->setObjectName(QStringLiteral("prompt"));
    prompt->setFont(sansFont(11, true));
    prompt->setAlignment(Qt::AlignCenter);
    layout->addWidget(prompt);

    QFont sentenceFont = serifFont(12);
    sentenceFont.setWeight(QFont::Normal);
    for (int i = 0; i < 3; ++i) {
        auto *frame = new QFrame;
        frame->setFrameShape(QFrame::StyledPanel);
        auto *box = new QVBoxLayout(frame);
        auto *statement = new QLabel(displayText(block.statements[i]));
        statement->setObjectName(QString::number(1206 + i));
        statement->setTextFormat(Qt::PlainText);
        statement->setFont(sentenceFont);
        statement->setWordWrap(true);
        statement->setFrameShape(QFrame::StyledPanel);
        statement->setFrameShadow(QFrame::Sunken);
        statement->setAutoFillBackground(true);
        QPalette look = statement->palette();
        look.setColor(QPalette::Window, Qt::white);
        statement->setPalette(look);
        statement->setMargin(6);
        statement->setMinimumWidth(560);
        box->addWidget(statement);

        auto *choices = new QHBoxLayout;
        choices->setSpacing(36);
        m_groups[i] = new QButtonGroup(this);
        m_groups[i]->setExclusive(true);
        for (Verdict verdict : kVerdicts) {
            auto *button = new QRadioButton(caption(verdict));
            button->setObjectName(QString::number(buttonId(i, verdict)));
            button->setFont(sansFont(11));
            // The id is the verdict's value, which answer and confirm rely on to map checked
            // buttons back to verdicts and back again.
            m_groups[i]->addButton(button, int(verdict));
            choices->addWidget(button);
        }
        choices->addStretch(1);
        box->addLayout(choices);
        layout->addWidget(frame);
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *quit = new QPushButton(texts::kQuit.toString());
    quit->setObjectName(QStringLiteral("2"));
    quit->setAutoDefault(false);
    connect(quit, &QPushButton::clicked, this, &Verification_Serie_T::quit);
    buttons->addWidget(quit);
    auto *ok = new QPushButton(texts::kOk.toString());
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    ok->setMinimumWidth(90);
    connect(ok, &QPushButton::clicked, this, &Verification_Serie_T::confirm);
    buttons->addWidget(ok);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    // Created after every other child so it is stacked above them and its marks are drawn over the
    // buttons.
    m_overlay = new CorrectionsOverlay(this);
    centreOnFirstShow(this, ok);
}

std::optional<Verdict> Verification_Serie_T::answer(int statement) const
{
    // Out-of-range statements and groups with nothing checked (checkedId −1) both give no answer.
    if (statement < 0 || statement >= 3 || m_groups[statement]->checkedId() < 0)
        return std::nullopt;
    return Verdict(m_groups[statement]->checkedId());
}

void Verification_Serie_T::setAnswer(int statement, Verdict verdict)
{
    if (statement < 0 || statement >= 3)
        return;
    // A verdict with no button in the group is silently ignored.
    if (QAbstractButton *button = m_groups[statement]->button(int(verdict)))
        button->click();
}

void Verification_Serie_T::confirm()
{
    std::array<Verdict, 3> answers{};
    for (int i = 0; i < 3; ++i) {
        const std::optional<Verdict> chosen = answer(i);
        // The first unjudged statement shows the "not finished" message and returns without
        // closing, so the learner can still answer.
        if (!chosen) {
            showMessageT(this, m_formal ? texts::kNotFinishedFormal.toString() : texts::kNotFinishedFamiliar.toString());
            return;
        }
        answers[i] = *chosen;
    }
    const int score = verificationScore(m_block.expected, answers);
    if (m_corrections) {
        // The right answer is circled; a wrong choice is crossed out beside it.
        for (int i = 0; i < 3; ++i) {
            m_overlay->addMark(m_groups[i]->button(int(m_block.expected[i])), true);
            if (answers[i] != m_block.expected[i])
                m_overlay->addMark(m_groups[i]->button(int(answers[i])), false);
        }
        // keepCorrections asks whether to keep corrections; its answer decides whether the next
        // confirm in this dialog shows them, and the marks are cleared either way.
        m_corrections = keepCorrections(this);
        m_overlay->clear();
    }
    // Closes with the number of right answers, 0 to 3.
    done(score);
}

void Verification_Serie_T::quit() { done(-5); }

// Only the border is painted here; the white background comes from paintWhite in the constructor.
void Verification_Serie_T::paintEvent(QPaintEvent *) { paintDialogBorder(*this); }

} // namespace odra
