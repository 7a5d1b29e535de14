#pragma once
// The indexing card Ques_Serie_F: support (1115, radios 1139-1144), title
// (1145, radios 1133-1138), key words (1146, boxes 1220-1232), summary (1147,
// radios 1116-1120 with their sentences 1109-1113), the pass number 1122,
// help 998 and validate 1099. In the exercise it edits the Card and checks
// it; in a replay it shows one pass read-only, the answer of each group on
// light green when it was right, on light red when it was not.

#include "series/f/card.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace odra::exo_f {

class Ques_Serie_F : public QWidget
{
public:
    // The exercise: `validated` runs after each accepted pass.
    Ques_Serie_F(Card &card, bool formal, std::function<void()> validated, QWidget *parent);
    // The replay: `close` runs when the learner is done looking.
    Ques_Serie_F(const CardContents &contents, std::function<void()> close, QWidget *parent);

    // Replay: what the learner had checked at that pass.
    void showPass(const PassAnswers &answers, int pass);
    // Exercise: the card's state on the controls.
    void refresh();
    // The keyboard starts on the first choice still open.
    void focusFirstChoice();

    const CardContents &contents() const { return m_contents; }
    QPushButton *validateButton() const { return m_validate; }
    QRadioButton *radio(Group group, int index) const;
    QCheckBox *keyWord(int index) const { return m_keyWords[std::size_t(index)]; }
    QGroupBox *groupBox(Group group) const { return m_boxes[std::size_t(group)]; }
    QLabel *summarySentence(int index) const { return m_sentences[std::size_t(index)]; }
    QLabel *passNumber() const { return m_pass; }

private:
    Ques_Serie_F(const CardContents &contents, QWidget *parent);
    void validate();
    void help();
    void mark(QWidget *choice, std::optional<bool> right);

    const CardContents &m_contents;
    Card *m_card = nullptr;
    bool m_formal = false;
    std::function<void()> m_after;
    std::array<QGroupBox *, kGroups> m_boxes{};
    std::array<QButtonGroup *, kGroups> m_groups{}; // KeyWords unused
    std::array<QRadioButton *, kSupports> m_supports{};
    std::array<QRadioButton *, kTitles> m_titles{};
    std::array<QRadioButton *, kSummaries> m_summaries{};
    std::array<QLabel *, kSummaries> m_sentences{};
    std::array<QCheckBox *, kKeyWords> m_keyWords{};
    QLabel *m_pass = nullptr;
    QPushButton *m_help = nullptr;
    QPushButton *m_validate = nullptr;
};

} // namespace odra::exo_f
