/*
 * Builds the full-screen replay dialog over a Replay and its text. The spin box picks a proposal
 * within the current hole, the previous and next buttons move between holes, and closing ends with
 * code 2. reject() gives the same code. showHole() refreshes the per-hole parts, resets the
 * proposal to 1, and calls showProposal(). showProposal() fills the word, time, comment, the
 * ticked help box and the help content, then redraws the text with the hole highlighted.
 */
#include "series/e/window/replay_e.h"

#include "platform/prompts.h"
#include "platform/widgets/exercise_frame.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/window_placement.h"
#include "series/e/e_texts.h"
#include "series/e/exercise.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>

namespace odra::exo_e {

namespace {

// The ids of the help boxes, in help-kind order.
constexpr std::array<int, 7> kBoxIds{204, 213, 208, 209, 210, 211, 212};

} // namespace

ReplayE::ReplayE(Replay &replay, const TexteSerieE &text, QWidget *parent)
    : QDialog(parent), m_replay(replay), m_text(text)
{
    setObjectName(QStringLiteral("200"));
    setWindowTitle(texts::kSeriesEReplayCaption.toString());
    setWindowFlag(Qt::FramelessWindowHint);
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    setWindowState(Qt::WindowFullScreen);
    setFont(serifFont(12));

    m_view = new TextView(text, this);
    m_points = new QLabel(this);
    m_points->setObjectName(QStringLiteral("272"));
    m_points->setFont(serifFont(16, true));
    QPalette blue = m_points->palette();
    blue.setColor(QPalette::WindowText, colours::lightBlue);
    m_points->setPalette(blue);

    m_upDown = new QSpinBox(this);
    m_upDown->setObjectName(QStringLiteral("205"));
    m_upDown->setPrefix(texts::kSeriesEProposalNumber.toString());
    m_proposal = new QLineEdit(this);
    m_proposal->setObjectName(QStringLiteral("512"));
    // The proposal field is for display only: read-only and never focused.
    m_proposal->setReadOnly(true);
    m_proposal->setFont(serifFont(16));
    m_proposal->setFocusPolicy(Qt::NoFocus);
    m_time = new QLabel(this);
    m_time->setObjectName(QStringLiteral("524"));
    m_comment = new QLabel(this);
    m_comment->setObjectName(QStringLiteral("203"));
    m_comment->setWordWrap(true);
    m_comment->setFont(serifFont(13, true));
    m_comment->setMinimumHeight(56);

    auto *helpGroup = new QGridLayout;
    for (int kind = 0; kind < kHelpKinds; ++kind) {
        auto *box = new QCheckBox(texts::kSeriesEReplayHelps[kind].toString(), this);
        box->setObjectName(QString::number(kBoxIds[std::size_t(kind)]));
        // The boxes stay disabled. showProposal() enables and ticks only the box of the help
        // asked.
        box->setEnabled(false);
        // Lays the boxes out in two columns. For example, kind 5 goes to row 2, column 1, and the
        // seven boxes fill four rows with one box on the last.
        helpGroup->addWidget(box, kind / 2, kind % 2);
        m_boxes[std::size_t(kind)] = box;
    }
    m_helpText = new QLabel(this);
    m_helpText->setObjectName(QStringLiteral("206"));
    m_helpText->setWordWrap(true);
    m_helpText->setMinimumHeight(70);
    m_helpText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_helpText->setFrameShape(QFrame::StyledPanel);

    m_previous = new QPushButton(texts::kSeriesEPrevious.toString(), this);
    m_previous->setObjectName(QStringLiteral("202"));
    m_previous->setAutoDefault(false);
    m_next = new QPushButton(texts::kSeriesENext.toString(), this);
    m_next->setObjectName(QStringLiteral("201"));
    m_next->setAutoDefault(false);
    m_close = new QPushButton(texts::kSeriesEClose.toString(), this);
    m_close->setObjectName(QStringLiteral("2"));
    m_close->setDefault(true);

    // Triggered by the learner only: showHole() blocks this signal while it resets the range and
    // value.
    connect(m_upDown, &QSpinBox::valueChanged, this, [this](int p) {
        m_replay.setProposal(p);
        showProposal();
    });
    connect(m_next, &QPushButton::clicked, this, [this] {
        m_replay.nextHole();
        showHole();
        (m_next->isVisible() ? static_cast<QWidget *>(m_next) : m_previous)->setFocus();
    });
    connect(m_previous, &QPushButton::clicked, this, [this] {
        m_replay.previousHole();
        showHole();
        (m_previous->isVisible() ? static_cast<QWidget *>(m_previous) : m_next)->setFocus();
    });
    // Close and reject() both end with code 2.
    connect(m_close, &QPushButton::clicked, this, [this] { done(2); });

    auto *side = new QVBoxLayout;
    side->setSpacing(10);
    side->addWidget(m_points);
    side->addWidget(m_upDown);
    side->addWidget(m_proposal);
    side->addWidget(m_time);
    side->addWidget(m_comment);
    auto *asked = new QLabel(texts::kSeriesEHelpAsked.toString(), this);
    asked->setWordWrap(true);
    side->addWidget(asked);
    side->addLayout(helpGroup);
    side->addWidget(m_helpText, 1);
    auto *moves = new QHBoxLayout;
    moves->addWidget(m_previous);
    moves->addWidget(m_next);
    side->addLayout(moves);
    side->addWidget(m_close, 0, Qt::AlignRight);

    auto *main = new QHBoxLayout(this);
    main->setContentsMargins(kFrameBand + 10, kFrameBand + 10, kFrameBand + 10, kFrameBand + 10);
    main->setSpacing(16);
    main->addWidget(m_view, 7);
    main->addLayout(side, 3);
    setTabOrder(m_upDown, m_previous);
    setTabOrder(m_previous, m_next);
    setTabOrder(m_next, m_close);

    showHole();
    m_upDown->setFocus();
}

void ReplayE::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintExerciseFrame(p, rect());
}

void ReplayE::showHole()
{
    m_points->setText(m_replay.pointsText());
    m_next->setVisible(m_replay.hasNext());
    m_previous->setVisible(m_replay.hasPrevious());
    // Without the blocker, setRange and setValue would emit valueChanged and show a proposal
    // before the range is right. Instead, showProposal() runs once at the end.
    const QSignalBlocker block(m_upDown);
    // The range is kept at least 1..1. With zero or one proposal the spin box is disabled.
    m_upDown->setRange(1, std::max(1, m_replay.proposalCount()));
    m_upDown->setValue(1);
    m_upDown->setEnabled(m_replay.proposalCount() > 1);
    showProposal();
}

void ReplayE::showProposal()
{
    m_proposal->setText(m_replay.proposalText());
    m_time->setText(m_replay.timeText());
    m_comment->setText(displayText(m_replay.commentText()));
    const int kind = m_replay.helpKind();
    for (int k = 0; k < kHelpKinds; ++k) {
        // Only the box matching helpKind() is enabled and ticked. With no help asked, all boxes
        // stay unticked.
        m_boxes[std::size_t(k)]->setEnabled(k == kind);
        m_boxes[std::size_t(k)]->setChecked(k == kind);
    }
    // The serif font is reset on every call, because a silhouette replaces it.
    m_helpText->setFont(serifFont(13));
    QString content;
    if (kind == Silhouette) {
        QFont f(QString::fromLatin1(kSilhouetteFamily));
        f.setPointSize(22);
        m_helpText->setFont(f);
        content = m_replay.holeHelp().expected;
    } else if (kind == FollowingWords) {
        // The four words after the hole, as the help showed them.
        const int hole = m_text.holes[std::size_t(m_replay.hole())];
        for (int i = hole + 1; i <= hole + 4 && i < m_text.words.size(); ++i)
            content += m_text.words.at(i).text;
    } else if (kind >= 0 && kind < kHelpKinds && kind != Related) {
        content = helpTextOf(m_replay.holeHelp(), kind);
    }
    m_helpText->setText(content.trimmed());
    m_view->show({TextView::Mode::Whole, m_replay.hole(), false, kind == Related});
}

} // namespace odra::exo_e
