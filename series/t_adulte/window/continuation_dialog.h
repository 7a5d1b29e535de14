#pragma once
// The continuation activity of the adult series.

#include "series/t_adulte/window/activity_dialog.h"

class QButtonGroup;
class QCheckBox;

namespace odra {

// Continuation ("25021"): five sentences "1206".."1210", each with its
// "Suite du texte" choice, live once "Activer les réponses" ("31212") is ticked.
class ContinuationDialog : public AdultActivityDialog
{
    Q_OBJECT
public:
    ContinuationDialog(adult::ContinuationBlock block, bool formal, bool corrections, QWidget *parent = nullptr);
    const adult::ContinuationBlock &block() const { return m_block; }
    int chosen() const; // place, -1 when none

public slots:
    void confirm() override;

private:
    adult::ContinuationBlock m_block;
    QButtonGroup *m_choices = nullptr;
    QCheckBox *m_enable = nullptr;
};

} // namespace odra
