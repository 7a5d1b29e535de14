#pragma once
// The advice page: white, framed by the program's four bands, with a small
// open book, the greeting, one piece of advice in a readable serif and a
// button to go on. Escape and the close box go on too: the advice was read.

#include "outside/conseil/advice_words.h"

#include <QDialog>

namespace odra::conseil {

// The open book drawn at the top of the page.
class BookEmblem : public QWidget
{
    Q_OBJECT

public:
    explicit BookEmblem(QWidget *parent = nullptr);
    QSize sizeHint() const override { return {72, 52}; }

protected:
    void paintEvent(QPaintEvent *event) override;
};

class AdviceDialog : public QDialog
{
    Q_OBJECT

public:
    AdviceDialog(const AdvicePage &page, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace odra::conseil
