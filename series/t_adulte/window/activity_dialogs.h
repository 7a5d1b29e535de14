#pragma once
// The windows of the adult activities around the reading. Each one shows a
// block of the question file, closes with its score (-5: "&Quitter", once
// the learner confirms), and,
// while corrections are on, marks the answers and asks (dialog "25070")
// whether to go on showing them. Escape does not abandon; "&Quitter" does.

#include "series/t_adulte/activities.h"

#include <QDialog>
#include <QImage>
#include <QList>

#include <array>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace odra {

class CorrectionsOverlay;

// "25070": button "1" keeps the corrections, button "2" stops them.
class CorrectionsChoice : public QDialog
{
    Q_OBJECT
public:
    explicit CorrectionsChoice(QWidget *parent = nullptr);
    void reject() override {} // one of the two answers is needed
};
// True while the learner keeps the corrections.
bool keepAdultCorrections(QWidget *parent);

// "25089": nothing has been chosen yet.
void showNothingSelected(QWidget *parent);

// What every activity window shares: the frame, the instruction, the quit
// button "1500", the corrections and the way it closes.
class AdultActivityDialog : public QDialog
{
    Q_OBJECT
public:
    bool correctionsOn() const { return m_corrections; }
    const CorrectionsOverlay &overlay() const { return *m_overlay; }
    void reject() override {}

public slots:
    virtual void confirm() = 0;
    void quit(); // asks first

protected:
    AdultActivityDialog(int dialogNumber, const QString &title, const QString &instruction, bool formal,
                        bool corrections, QWidget *parent);
    void paintEvent(QPaintEvent *event) override;

    // The column the activity fills, below the instruction.
    QVBoxLayout *body() const { return m_body; }
    // The bottom row: an optional picture button and the quit button.
    void addButtons(QAbstractButton *confirmButton, const QString &caption = QString());
    // Marks the answers when corrections are on, asks whether to keep them,
    // then closes with the score.
    void finish(int score, const QList<std::pair<const QWidget *, bool>> &marks);
    void remind(adult::AdultMessage message);

    bool m_formal = false;

private:
    QVBoxLayout *m_body = nullptr;
    QVBoxLayout *m_outer = nullptr;
    CorrectionsOverlay *m_overlay = nullptr;
    bool m_corrections = false;
};

// A round picture button with an arrow, the exercise's "go on": the
// window's default button, so Enter goes on.
QPushButton *pictureButton(int id, QWidget *parent);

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

// Résumés and reactions ("25100"): nine sentences "25140".."25148" under
// their markers "25155".."25163". A click on a résumé or its marker (or
// Space on the résumé) chooses it (one of three); the same on a reaction
// marks it or unmarks it.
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
    std::array<QLabel *, adult::kSummaries + adult::kReactions> m_sentences{};
    std::array<QLabel *, adult::kSummaries + adult::kReactions> m_markers{};
};

// Layout views ("25040"). First mode: the whole page ("Fond") and the four
// views "24995", "24996", "24998", "24999" to name with the buttons
// "14901".."14904". Later modes: one view large, and the panel ("Tableau 1"
// .. "Tableau 5", choices "25071".."25075", texts "25049", "25054", "25059",
// "25060", "25061") that holds that part of the text read.
class LayoutViewsDialog : public AdultActivityDialog
{
    Q_OBJECT
public:
    // view: -1 in the first mode, else the view (0 to 3) asked about.
    // nameOrder: the view whose part each name button shows, so the buttons
    // do not stand in the order of the views.
    LayoutViewsDialog(adult::LayoutBlock block, int view, bool formal, bool corrections,
                      std::array<int, adult::kViews> nameOrder = {0, 1, 2, 3}, QWidget *parent = nullptr);
    const adult::LayoutBlock &block() const { return m_block; }
    bool firstMode() const { return m_view < 0; }
    // First mode: the view the next name goes to, and the names given.
    void selectView(int view);
    int selectedView() const { return m_selected; }
    void name(adult::Part part);
    const std::array<std::optional<adult::Part>, adult::kViews> &names() const { return m_names; }
    int chosenPanel() const;
    bool pictureShown(int view) const;

public slots:
    void confirm() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();

    adult::LayoutBlock m_block;
    int m_view;
    int m_selected = 0;
    std::array<std::optional<adult::Part>, adult::kViews> m_names{};
    std::array<QLabel *, adult::kViews> m_views{};
    std::array<QLabel *, adult::kViews> m_viewNames{};
    std::array<QPushButton *, adult::kViews> m_nameButtons{};
    QButtonGroup *m_panels = nullptr;
    QCheckBox *m_enable = nullptr;
};

// The caption of a part's button.
QString partCaption(adult::Part part);

} // namespace odra
