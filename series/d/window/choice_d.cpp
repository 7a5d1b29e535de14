/*
 * Shows a frameless modal list whose chosen row ends the dialog with that row plus one, so the
 * first item gives 1. Hovering moves the current row, and a click or Enter passes it to choose().
 * The instruction is shown in red above the list.
 */
#include "series/d/window/choice_d.h"

#include "platform/prompts.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/window_placement.h"
#include "series/d/d_texts.h"
#include "series/d/window/dialog_look.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>

namespace odra::exo_d {

using namespace look;

ChoiceD::ChoiceD(const QString &instruction, const QStringList &items, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("1505"));
    setWindowTitle(texts::kSeriesDChoiceCaption.toString());
    setWindowFlag(Qt::FramelessWindowHint);
    QLabel *label = textLabel(displayText(instruction), QStringLiteral("1417"), sansFont(pts(13, parent), true), this);
    setTextColour(label, QColor(180, 0, 0));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("1416"));
    m_list->setFont(serifFont(pts(14, parent)));
    m_list->addItems(items);
    m_list->setMouseTracking(true);
    m_list->setSpacing(4);
    m_list->setMinimumWidth(textColumnWidth(520, 80));
    // Tall enough for every item: for example, 3 items with a 20 px line height give 3 × (20 + 12)
    // + 8 = 104 px.
    m_list->setMinimumHeight(int(items.size()) * (m_list->fontMetrics().height() + 12) + 8);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // With row 0 current, Enter picks the first item at once. An empty list has no row to pick.
    m_list->setCurrentRow(0);
    // The line under the pointer is highlighted; a click chooses it, and so does Enter.
    connect(m_list, &QListWidget::itemEntered, this, [this](QListWidgetItem *item) { m_list->setCurrentItem(item); });
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { choose(m_list->row(item)); });
    connect(m_list, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) { choose(m_list->row(item)); });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kFrame + 20, kFrame + 16, kFrame + 20, kFrame + 16);
    layout->addWidget(label);
    layout->addWidget(m_list);
    m_list->setFocus();
}

void ChoiceD::choose(int row)
{
    // A row outside the list (row() gives -1 for a foreign item) is ignored, and the dialog stays
    // open.
    if (row >= 0 && row < m_list->count())
        done(row + 1);
}

// White background framed in blue, kFrame wide.
void ChoiceD::paintEvent(QPaintEvent *) { paintFramed(this, QColor(0, 80, 230)); }

} // namespace odra::exo_d
