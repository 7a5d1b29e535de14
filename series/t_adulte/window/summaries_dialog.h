#pragma once
// The résumés-and-reactions activity of the adult series.

#include "series/t_adulte/window/activity_dialog.h"

class QLabel;

namespace odra {

// Résumés and reactions ("25100"): nine sentences "25140".."25148" under
// their markers "25155".."25163". A click on a résumé chooses it (one of
// three); a click on a reaction marks it or unmarks it.
class SummariesDialog : public AdultActivityDialog
{
    Q_OBJECT
public:
    SummariesDialog(adult::SummaryBlock block, bool formal, bool corrections, QWidget *parent = nullptr);
    const adult::SummaryBlock &block() const { return m_block; }
    int chosenSummary() const { return m_summary; }
    const std::array<bool, adult::kReactions> &reactions() const { return m_reactions; }
    // What a click on sentence i (0 to 8) does.
    void select(int sentence);

public slots:
    void confirm() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();

    adult::SummaryBlock m_block;
    int m_summary = -1;
    std::array<bool, adult::kReactions> m_reactions{};
    std::array<QPlainTextEdit *, adult::kSummaries + adult::kReactions> m_sentences{};
    std::array<QLabel *, adult::kSummaries + adult::kReactions> m_markers{};
};

} // namespace odra
