/*
 * Builds the frameless four-word choice: an instruction in formal or familiar form, the words in a
 * wrapping left-to-right list, and a red label 542 that starts hidden. Activating an item, by
 * double-click or Enter, goes through choose, which accepts only the expected word and otherwise
 * shows 542; any change of the current row hides it again. With the empty reject override, the
 * only way to close the dialog is the right word.
 */
#include "series/e/window/choice_e.h"

#include "platform/widgets/fonts.h"
#include "platform/widgets/window_placement.h"
#include "series/e/e_texts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>

namespace odra::exo_e {

ChoiceE::ChoiceE(const QStringList &words, const QString &expected, bool formal, QWidget *parent)
    : QDialog(parent), m_expected(expected)
{
    setObjectName(QStringLiteral("540"));
    setWindowTitle(texts::kSeriesEChoiceCaption.toString());
    setWindowFlag(Qt::FramelessWindowHint);

    auto *instruction = new QLabel(formal ? texts::kSeriesEChoiceFormal.toString() : texts::kSeriesEChoiceFamiliar.toString(), this);
    instruction->setFont(serifFont(14));
    instruction->setWordWrap(true);
    instruction->setMinimumWidth(textColumnWidth(440, 80));

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("541"));
    m_list->setFont(serifFont(16, true));
    m_list->setFlow(QListView::LeftToRight);
    m_list->setWrapping(true);
    m_list->setSpacing(10);
    m_list->addItems(words);
    m_list->setMinimumHeight(90);
    // Row 0 is current from the start, so Enter acts on a word at once.
    m_list->setCurrentRow(0);

    QString wrong = texts::text(texts::kSeriesENotThatOne);
    // The '%' in the text becomes "z" for the formal form and is removed for the familiar one.
    wrong.replace(QLatin1Char('%'), formal ? QStringLiteral("z") : QString());
    m_wrong = new QLabel(wrong, this);
    m_wrong->setObjectName(QStringLiteral("542"));
    m_wrong->setFont(serifFont(14, true));
    QPalette pal = m_wrong->palette();
    pal.setColor(QPalette::WindowText, QColor(200, 0, 0));
    m_wrong->setPalette(pal);
    m_wrong->setVisible(false);
    // The label keeps its space while hidden, so the dialog does not change height when 542 shows.
    m_wrong->setMinimumHeight(m_wrong->sizeHint().height());
    QSizePolicy keep = m_wrong->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_wrong->setSizePolicy(keep);

    connect(m_list, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) { choose(m_list->row(item)); });
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { m_wrong->setVisible(false); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(14);
    layout->addWidget(instruction);
    layout->addWidget(m_list);
    layout->addWidget(m_wrong);
    m_list->setFocus();
}

void ChoiceE::choose(int row)
{
    const QListWidgetItem *item = m_list->item(row);
    // A row with no item, such as -1, is ignored.
    if (!item)
        return;
    // The comparison is exact, case included.
    if (item->text() == m_expected) {
        accept();
        return;
    }
    m_wrong->setVisible(true);
}

void ChoiceE::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QPen(colours::lightBlue, 3));
    p.drawRect(rect().adjusted(1, 1, -2, -2));
}

} // namespace odra::exo_e
