/*
 * Two results windows built on TFormAncetre. TFormSerie fills its charts from the stored passes of
 * one series. TFormSerie_E keeps the learner's stored E results and loads the words of the
 * exercise just done. Its second tab gets a column of category buttons and a read-only memo;
 * picking a category rebuilds that tab's chart and memo from the kept results and words.
 */
#include "charts/form_series.h"

#include "platform/environment.h"
#include "platform/texts.h"
#include "results_store/resultat.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace odra {

namespace {

// The second tab, whose chart and page change with the chosen category.
constexpr int kCategoryTab = 1;

} // namespace

TFormSerie::TFormSerie(char series, int learner, bool official, bool freeChoice, QWidget *parent)
    : TFormAncetre(charts::windowSpec(series), learner, official, freeChoice, parent)
{
    fillCharts(charts::storedPasses(series, learner));
}

TFormSerie_E::TFormSerie_E(int learner, int level, bool official, bool freeChoice, QWidget *parent)
    : TFormAncetre(charts::windowSpec('E'), learner, official, freeChoice, parent), m_level(level)
{
    m_stored = Resultat().allSeriesE(learner);
    const std::optional<QByteArray> file = fillCharts(charts::passValuesE(m_stored));
    // The words of the exercise just done: the free-choice file's, or the
    // training history's. A free choice whose file is gone has no exercise
    // to show, so no words either.
    const bool fromFreeChoice = freeChoice && !official;
    // Words are loaded outside free choice, or in free choice only when its exercise was read;
    // otherwise m_words stays default.
    if (!freeChoice || freeChoiceShown())
        m_words = charts::loadSeriesEWords(learner, m_level, fromFreeChoice ? file : std::nullopt);
    if (m_words.wordListMissing) {
        env().prompts().show({texts::kErrorTitle.toString(), texts::kQuestionFileUnreadable.toString(),
                              Icon::Stop, Button::Ok, Button::None, {}, this});
    }
    if (freeChoiceShown())
        charts()[kCategoryTab]->setHighlightColour(0, charts::Colour::Purple);

    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(2);
    auto *group = new QButtonGroup(this);
    for (int k = 0; k < charts::kCategories; ++k) {
        auto *b = new QPushButton(charts::categoryCaption(k));
        b->setObjectName(QStringLiteral("Categorie%1").arg(k));
        b->setCheckable(true);
        b->setAutoDefault(false);
        group->addButton(b);
        buttons->addWidget(b);
        // Connected to clicked rather than toggled, so only a user's click runs it, and
        // showCategory's own setChecked does not call it again.
        connect(b, &QPushButton::clicked, this, [this, k] { showCategory(k); });
        m_categoryButtons.append(b);
    }
    m_memo = new QPlainTextEdit;
    m_memo->setObjectName(QStringLiteral("Memo"));
    m_memo->setReadOnly(true);
    m_memo->setTabStopDistance(48);

    auto *side = new QVBoxLayout;
    side->addLayout(buttons);
    side->addWidget(m_memo, 1);
    auto *sideWidget = new QWidget;
    sideWidget->setLayout(side);
    sideWidget->setFixedWidth(300);
    // The cast relies on addChartTab giving each page a QHBoxLayout, which puts this column to the
    // right of the chart.
    static_cast<QHBoxLayout *>(page(kCategoryTab)->layout())->addWidget(sideWidget);

    // Opens on the first category, which checks its button and fills the tab and memo.
    showCategory(0);
}

void TFormSerie_E::showCategory(int category)
{
    m_category = category;
    // The button group is exclusive, so checking this button unchecks the previous one; this
    // matters when the call comes from code, not from a click.
    m_categoryButtons.value(category)->setChecked(true);
    charts()[kCategoryTab]->setData(charts::categoryChart(m_stored, category, m_words, freeChoice()));
    m_memo->setPlainText(charts::categoryMemo(m_words, category));
}

} // namespace odra
