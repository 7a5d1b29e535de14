/*
 * Builds the continuation activity window, in which each sentence of the block sits beside a radio
 * choice, with all choices in one exclusive button group and kept disabled until the enable box is
 * ticked. Confirm reads the checked choice's id, which is its sentence place. If nothing is
 * checked it shows a reminder and the window stays open; otherwise it passes the score from
 * continuationScore and a single mark to finish.
 */
#include "series/t_adulte/window/continuation_dialog.h"

#include "platform/texts.h"
#include "series/t/question_texts.h"
#include "series/t_adulte/adult_texts.h"
#include "series/t_adulte/window/corrections_choice.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>

namespace odra {

using namespace adult;

ContinuationDialog::ContinuationDialog(ContinuationBlock block, bool formal, bool corrections, QWidget *parent)
    : AdultActivityDialog(25021, texts::kAdultContinuationTitle.toString(),
                          texts::kAdultContinuationInstruction[formal].toString().arg(
                              withCapital(texts::kYouCome[formal].toString())),
                          formal, corrections, parent),
      m_block(std::move(block))
{
    // Object names of the choices, read by place, so the table needs an entry for every sentence
    // place.
    static constexpr std::array<int, kContinuationSentences> kChoiceIds{7502, 7503, 7504, 7506, 7507};
    m_choices = new QButtonGroup(this);
    auto *grid = new QGridLayout;
    for (int place = 0; place < kContinuationSentences; ++place) {
        grid->addWidget(sentenceBox(1206 + place, m_block.sentences.value(place), this), place, 0);
        auto *choice = new QRadioButton(texts::kAdultNextOfText.toString(), this);
        choice->setObjectName(QString::number(kChoiceIds[std::size_t(place)]));
        choice->setEnabled(false);
        // The button id is its place, so checkedId() in chosen() yields the place directly, or -1
        // while nothing is checked.
        m_choices->addButton(choice, place);
        grid->addWidget(choice, place, 1);
    }
    body()->addLayout(grid);
    m_enable = new QCheckBox(texts::kAdultEnableAnswers.toString(), this);
    m_enable->setObjectName(QStringLiteral("31212"));
    // Unticking disables the choices but leaves any checked one checked, so chosen() still reports
    // it.
    connect(m_enable, &QCheckBox::toggled, this, [this](bool on) {
        for (QAbstractButton *choice : m_choices->buttons())
            choice->setEnabled(on);
    });
    body()->addWidget(m_enable);
    addButtons(pictureButton(14898, this));
}

int ContinuationDialog::chosen() const { return m_choices->checkedId(); }

void ContinuationDialog::confirm()
{
    const int place = chosen();
    if (place < 0) {
        showNothingSelected(this);
        return;
    }
    // The only mark is the chosen button, correct just when its place equals truePlace; choosing
    // place 2 with truePlace 2 marks it right.
    finish(continuationScore(m_block, place), {{m_choices->button(place), place == m_block.truePlace}});
}

} // namespace odra
