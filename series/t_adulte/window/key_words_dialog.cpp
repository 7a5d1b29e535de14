/*
 * Builds the key words window: a grid of check boxes over the block's words, a read-only counter
 * of ticked boxes and an OK button. Every toggle refreshes the counter, and both the instruction
 * text and the counter's target depend on whether this is the first run. Confirm asks
 * keyWordCountMessage about the ticked count. A non-negative message is shown as a reminder and
 * the window stays open; otherwise finish receives keyWordScore and a mark for each ticked box.
 */
#include "series/t_adulte/window/key_words_dialog.h"

#include "platform/texts.h"
#include "platform/widgets/fonts.h"
#include "series/t/question_texts.h"
#include "series/t_adulte/adult_texts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace odra {

using namespace adult;

KeyWordsDialog::KeyWordsDialog(KeyWordBlock block, Run run, bool formal, bool corrections, QWidget *parent)
    : AdultActivityDialog(25000, texts::kAdultKeyWordsTitle.toString(),
                          run == Run::First
                              ? texts::kAdultKeyWordsFirst[formal]
                                    .toString()
                                    .arg(withCapital(texts::kYouAreGoing[formal].toString()),
                                         texts::kAtMostThree.toString(), texts::kSeemsToYou[formal].toString())
                              : texts::kAdultKeyWordsLater[formal].toString().arg(texts::kYouCome[formal].toString()),
                          formal, corrections, parent),
      m_block(std::move(block)), m_run(run)
{
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(36);
    grid->setVerticalSpacing(10);
    for (int place = 0; place < kKeyWordPlaces; ++place) {
        auto *box = new QCheckBox(m_block.words[std::size_t(place)], this);
        box->setObjectName(QString::number(1220 + place));
        box->setFont(serifFont(13));
        // The grid fills column by column, five rows high: place 7 goes to row 2, column 1.
        grid->addWidget(box, place % 5, place / 5);
        connect(box, &QCheckBox::toggled, this, &KeyWordsDialog::updateCounter);
        m_boxes[std::size_t(place)] = box;
    }
    body()->addSpacing(8);
    body()->addLayout(grid);
    auto *row = new QHBoxLayout;
    m_counter = new QLineEdit(this);
    m_counter->setObjectName(QStringLiteral("25235"));
    m_counter->setReadOnly(true);
    m_counter->setAlignment(Qt::AlignCenter);
    m_counter->setFont(sansFont(12, true));
    m_counter->setFixedWidth(70);
    row->addStretch();
    row->addWidget(m_counter);
    body()->addLayout(row);
    auto *ok = new QPushButton(texts::kOk.toString(), this);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    addButtons(ok);
    // Called once here so the counter shows the zero count before any box is toggled.
    updateCounter();
}

int KeyWordsDialog::ticked() const
{
    return int(std::count_if(m_boxes.begin(), m_boxes.end(), [](const QCheckBox *box) { return box->isChecked(); }));
}

int KeyWordsDialog::score() const
{
    // Tick states are copied in place order so they line up with the block's words for
    // keyWordScore.
    std::array<bool, kKeyWordPlaces> ticks{};
    for (std::size_t p = 0; p < ticks.size(); ++p)
        ticks[p] = m_boxes[p]->isChecked();
    return keyWordScore(m_block, ticks);
}

QString KeyWordsDialog::counter() const { return m_counter->text(); }

void KeyWordsDialog::updateCounter()
{
    // The target is 3 on the first run and kTrueKeyWords afterwards; two ticks on the first run
    // fill the text with 2 and 3.
    m_counter->setText(texts::kAdultKeyWordCounter.toString()
                           .arg(ticked())
                           .arg(m_run == Run::First ? 3 : kTrueKeyWords));
}

void KeyWordsDialog::confirm()
{
    const int message = keyWordCountMessage(m_run, ticked());
    // A negative result means the ticked count is accepted.
    if (message >= 0) {
        remind(AdultMessage(message));
        return;
    }
    QList<std::pair<const QWidget *, bool>> marks;
    // Only ticked boxes are marked, each as right when the block flags its place as a key word;
    // unticked boxes get no mark.
    for (std::size_t p = 0; p < m_boxes.size(); ++p) {
        if (m_boxes[p]->isChecked())
            marks.append({m_boxes[p], m_block.isKey[p]});
    }
    finish(score(), marks);
}

} // namespace odra
