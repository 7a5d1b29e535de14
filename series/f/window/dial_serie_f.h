#pragma once
// The Series F exercise dialog, full screen within the four bands: the text
// area 1105 (the text window Serie_F, or the card in its place) and the
// column 1102 of buttons "&1" 1309, "&2" 1306, "&3" 1307, "&4" 1308 (views),
// "&Fiche" 1323, "&Aide" 998, "F&in" 2 and the exit 1500 (free choice). It
// runs the steps: views 1 to 4 each followed by the card (or by the box
// 32001 once the card is complete), then the offer to read the text again.
// In a replay the buttons show the views and the card of each pass made.

#include "records/histories.h"
#include "series/f/card.h"
#include "series/f/series_f_files.h"
#include "series/f/views.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;

namespace odra::exo_f {

class Serie_F;
class Ques_Serie_F;

class Dial_Serie_F : public QDialog
{
public:
    // The exercise: ends with 1, or kAbandoned by 1500 (free choice only).
    Dial_Serie_F(const TextData &data, Card &card, Views &views, bool training, bool formal, QWidget *parent);
    // The replay of the last training: ends with 1 by "F&in".
    Dial_Serie_F(const TextData &data, const Historique_F &history, Views &views, QWidget *parent);

    int step() const { return m_step; }
    bool viewRunning() const { return m_viewRunning; }
    bool cardShown() const;
    Serie_F *textWindow() const { return m_text; }
    Ques_Serie_F *card() const { return m_card; }
    QPushButton *button(int number) const; // of the button column

    void reject() override {} // Escape and the close command do nothing

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Dial_Serie_F(const TextData &data, Views &views, QWidget *parent);
    void nextStep();     // command 1098
    void afterView();
    void playView(int view, std::function<void()> done);
    void showCard(bool shown);
    void replayView(int view);
    void replayCard();
    void viewHelp();
    void askToQuit();

    const TextData &m_data;
    Views &m_views;
    Card *m_cardRules = nullptr;
    const Historique_F *m_history = nullptr;
    bool m_training = false;
    bool m_formal = false;
    int m_step = 1;
    int m_view = 0; // on display or last shown
    bool m_viewRunning = false;
    bool m_started = false;
    std::array<bool, kViews> m_seen{};
    QLabel *m_heading = nullptr;
    QStackedWidget *m_area = nullptr;
    Serie_F *m_text = nullptr;
    Ques_Serie_F *m_card = nullptr;
    QScrollArea *m_cardScroll = nullptr;
    std::array<QPushButton *, kViews> m_viewButtons{};
    QPushButton *m_cardButton = nullptr;
    QPushButton *m_help = nullptr;
    QPushButton *m_end = nullptr;
    QPushButton *m_quit = nullptr;
};

} // namespace odra::exo_f
