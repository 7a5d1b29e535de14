#pragma once
// The key-words activity of the adult series.

#include "series/t_adulte/window/activity_dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace odra {

// Key words ("25000"): fifteen boxes "1220".."1234" and the counter "25235".
class KeyWordsDialog : public AdultActivityDialog
{
    Q_OBJECT
public:
    KeyWordsDialog(adult::KeyWordBlock block, adult::Run run, bool formal, bool corrections,
                   QWidget *parent = nullptr);
    const adult::KeyWordBlock &block() const { return m_block; }
    int ticked() const;
    int score() const;
    QString counter() const;

public slots:
    void confirm() override;

private:
    void updateCounter();

    adult::KeyWordBlock m_block;
    adult::Run m_run;
    std::array<QCheckBox *, adult::kKeyWordPlaces> m_boxes{};
    QLineEdit *m_counter = nullptr;
};

} // namespace odra
