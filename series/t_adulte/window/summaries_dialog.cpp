/*
 * Builds the activity in which the learner chooses one résumé and marks any number of reactions by
 * clicking their sentences. Clicks reach the dialog through an event filter on each text box's
 * viewport. select then updates m_summary or m_reactions, and refresh recolours every marker and
 * box from that state. confirm requires a résumé, then passes the score and one mark per judged
 * sentence to finish.
 */
#include "series/t_adulte/window/summaries_dialog.h"

#include "platform/texts.h"
#include "platform/widgets/fonts.h"
#include "series/t_adulte/adult_texts.h"
#include "series/t_adulte/window/corrections_choice.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

namespace odra {

using namespace adult;

// The instruction's placeholder is filled with the formal or familiar form of the seems-to-you
// text.
SummariesDialog::SummariesDialog(SummaryBlock block, bool formal, bool corrections, QWidget *parent)
    : AdultActivityDialog(25100, texts::kAdultSummariesTitle.toString(),
                          texts::kAdultSummariesInstruction[formal].toString().arg(texts::kSeemsToYou[formal]),
                          formal, corrections, parent),
      m_block(std::move(block))
{
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(4);
    // Index i covers the résumés first and then the reactions, so reaction r sits at i =
    // kSummaries + r; markers count from 1 within each group.
    for (int i = 0; i < kSummaries + kReactions; ++i) {
        const bool summary = i < kSummaries;
        const QString text = summary ? m_block.summaries[std::size_t(i)]
                                     : m_block.reactions[std::size_t(i - kSummaries)];
        auto *marker = new QLabel(summary ? texts::kAdultSummaryMarker.toString().arg(i + 1)
                                          : texts::kAdultReactionMarker.toString().arg(i - kSummaries + 1),
                                  this);
        marker->setObjectName(QString::number(25155 + i));
        marker->setFont(sansFont(10, true));
        marker->setFixedWidth(70);
        // A QLabel paints its Window colour only with auto-fill on, which the highlight in refresh
        // relies on.
        marker->setAutoFillBackground(true);
        marker->setAlignment(Qt::AlignCenter);
        auto *box = sentenceBox(25140 + i, text, this, 11);
        box->setCursor(Qt::PointingHandCursor);
        box->viewport()->setCursor(Qt::PointingHandCursor);
        // Mouse presses in a QPlainTextEdit arrive at its viewport, so the filter goes there and
        // eventFilter compares against viewport().
        box->viewport()->installEventFilter(this);
        m_markers[std::size_t(i)] = marker;
        m_sentences[std::size_t(i)] = box;
        // A little room between the résumés and the reactions.
        const int row = i + (summary ? 0 : 1);
        grid->addWidget(marker, row, 0);
        grid->addWidget(box, row, 1);
    }
    // Reactions sit one row lower, leaving row kSummaries blank; this gives that row a height of
    // 10 pixels.
    grid->setRowMinimumHeight(kSummaries, 10);
    body()->addLayout(grid);
    addButtons(pictureButton(14900, this), texts::kAdultClickToGoOn.toString());
    refresh();
}

void SummariesDialog::select(int sentence)
{
    if (sentence < 0 || sentence >= kSummaries + kReactions)
        return;
    // A résumé replaces any earlier choice; a reaction flips, so a second click on it clears the
    // mark.
    if (sentence < kSummaries)
        m_summary = sentence;
    else
        m_reactions[std::size_t(sentence - kSummaries)] = !m_reactions[std::size_t(sentence - kSummaries)];
    refresh();
}

void SummariesDialog::refresh()
{
    for (int i = 0; i < kSummaries + kReactions; ++i) {
        // Highlighted sentences get a yellow marker and a pale yellow box, the rest grey and
        // white.
        const bool on = i < kSummaries ? m_summary == i : m_reactions[std::size_t(i - kSummaries)];
        QPalette palette = m_markers[std::size_t(i)]->palette();
        palette.setColor(QPalette::Window, on ? QColor(255, 230, 120) : QColor(230, 230, 230));
        m_markers[std::size_t(i)]->setPalette(palette);
        QPalette text = m_sentences[std::size_t(i)]->palette();
        text.setColor(QPalette::Base, on ? QColor(255, 250, 205) : Qt::white);
        m_sentences[std::size_t(i)]->setPalette(text);
    }
}

bool SummariesDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < kSummaries + kReactions; ++i) {
            if (watched == m_sentences[std::size_t(i)]->viewport()) {
                select(i);
                return true;
            }
        }
    }
    return AdultActivityDialog::eventFilter(watched, event);
}

void SummariesDialog::confirm()
{
    // A résumé is required; reactions may all be left unmarked.
    if (m_summary < 0) {
        showNothingSelected(this);
        return;
    }
    QList<std::pair<const QWidget *, bool>> marks{
        {m_sentences[std::size_t(m_summary)], m_summary == m_block.rightSummary}};
    for (int r = 0; r < kReactions; ++r) {
        const bool ticked = m_reactions[std::size_t(r)];
        // A reaction marked is judged; one left out is marked only when it was wrong to leave it.
        if (ticked || m_block.justified[std::size_t(r)])
            marks.append({m_sentences[std::size_t(kSummaries + r)], ticked == m_block.justified[std::size_t(r)]});
    }
    finish(summaryScore(m_block, m_summary, m_reactions), marks);
}

} // namespace odra
