/*
 * Builds the backup schedule dialog: white texts about the backup, a list of periods from 1 to 21
 * days and a read-only field that shows the date of the next backup. Choosing a row runs
 * periodChosen, which sets the period to row + 1, counts the next date from the base date with
 * nextBackupDate and shows it as dd/MM/yyyy. schedule() hands that date and period back in the
 * form the results store keeps. The constructor connects the list before it selects the starting
 * row, so the date field is filled before the dialog appears; the window is centred only on its
 * first show.
 */
#include "shell/maintenance/gestion_sauve.h"

#include "platform/environment.h"
#include "platform/prompts.h"
#include "platform/texts.h"
#include "platform/widgets/window_placement.h"
#include "shell/maintenance/backup.h"
#include "shell/maintenance/maintenance_texts.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace odra {

namespace {

// Word wrap lets the long backup texts break into lines inside the dialog's width instead of
// widening it.
QLabel *wrappedLabel(QStringView text, QWidget *parent)
{
    auto *label = new QLabel(displayText(text.toString()), parent);
    label->setWordWrap(true);
    return label;
}

// White Base with the given text colour in all three colour groups, so the text keeps its colour
// when the window is inactive or the widget is disabled.
void colourOnWhite(QWidget *widget, const QColor &text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, Qt::white);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Text, text);
    widget->setPalette(palette);
}

} // namespace

// The period is clamped so that row m_period - 1 exists in the list: 40 becomes 21 and -3 becomes
// 1. m_next stays an invalid date until periodChosen runs.
Gestion_Sauve::Gestion_Sauve(QWidget *parent, int day, int month, int year, int period)
    : QDialog(parent),
      m_base(year, month, day),
      m_period(std::clamp(period, maintenance::kShortestPeriod, maintenance::kLongestPeriod))
{
    // A day/month/year that is no date, such as 31/02, gives an invalid QDate; the environment's
    // today is then the base, so a next date can always be counted.
    if (!m_base.isValid())
        m_base = env().clock().today();
    setWindowTitle(texts::kBackupTitle.toString());
    // The object names are the control numbers that the tests look up with findChild; renaming
    // them breaks those lookups.
    setObjectName(QStringLiteral("13259"));

    // Only the Window role turns white here; the list and the date field get their own white Base
    // through colourOnWhite.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    auto *dueToday = wrappedLabel(texts::kBackupDueToday, this);
    QFont bold = dueToday->font();
    bold.setBold(true);
    dueToday->setFont(bold);
    auto *where = wrappedLabel(texts::kBackupWhere, this);
    auto *rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    auto *purpose = wrappedLabel(texts::kBackupPurpose, this);

    m_periods = new QListWidget(this);
    m_periods->setObjectName(QStringLiteral("13258"));
    // One item per day count, so row r holds r + 1 days; periodChosen depends on this order to
    // turn a row back into a period.
    for (int days = maintenance::kShortestPeriod; days <= maintenance::kLongestPeriod; ++days) {
        auto *item = new QListWidgetItem(QString::number(days), m_periods);
        item->setTextAlignment(Qt::AlignCenter);
    }
    m_periods->setSelectionMode(QAbstractItemView::SingleSelection);
    colourOnWhite(m_periods, colours::lightBlue);
    // Seven rows high plus the frame above and below, so only part of the 21 periods shows and the
    // list scrolls; the width fits four digits plus a margin.
    const int rowHeight = m_periods->sizeHintForRow(0);
    m_periods->setFixedSize(QFontMetrics(font()).horizontalAdvance(QStringLiteral("0000")) + 40,
                            rowHeight * 7 + 2 * m_periods->frameWidth());
    auto *periodLabel = new QLabel(displayText(texts::kBackupPeriodLabel.toString()), this);
    periodLabel->setBuddy(m_periods);

    m_date = new QLineEdit(this);
    m_date->setObjectName(QStringLiteral("13257"));
    // Read-only and out of the focus chain: only periodChosen sets the date.
    m_date->setReadOnly(true);
    m_date->setFocusPolicy(Qt::NoFocus);
    m_date->setAlignment(Qt::AlignCenter);
    QFont dateFont = m_date->font();
    dateFont.setBold(true);
    dateFont.setPointSizeF(dateFont.pointSizeF() * 1.2);
    m_date->setFont(dateFont);
    // Wide enough for a dd/MM/yyyy date in the larger bold font, plus a margin.
    m_date->setMinimumWidth(QFontMetrics(dateFont).horizontalAdvance(QStringLiteral("00/00/0000")) + 30);
    colourOnWhite(m_date, colours::lightRed);
    auto *dateLabel = new QLabel(texts::kBackupNextDateLabel.toString(), this);

    // Labels on row 0 sit on their bottom edge above the controls of row 1; the stretching column
    // 2 takes any extra width, so both columns stay packed to the left.
    auto *choice = new QGridLayout;
    choice->setHorizontalSpacing(24);
    choice->addWidget(periodLabel, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    choice->addWidget(dateLabel, 0, 1, Qt::AlignLeft | Qt::AlignBottom);
    choice->addWidget(m_periods, 1, 0, Qt::AlignLeft | Qt::AlignTop);
    choice->addWidget(m_date, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    choice->setColumnStretch(2, 1);

    // OK is the only button and leads to accept(), so exec() returns Accepted only through it;
    // Escape or the title bar close gives Rejected.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->setSpacing(10);
    layout->addWidget(dueToday);
    layout->addWidget(where);
    layout->addWidget(rule);
    layout->addWidget(purpose);
    layout->addLayout(choice);
    layout->addWidget(buttons);
    setMinimumWidth(560);

    connect(m_periods, &QListWidget::currentRowChanged, this, &Gestion_Sauve::periodChosen);
    // Selecting the row after the connection fires periodChosen, which fills m_next and the date
    // field.
    m_periods->setCurrentRow(m_period - 1);
    // Centres the chosen period in the short list even when it lies past the first seven rows,
    // such as 21.
    m_periods->scrollToItem(m_periods->currentItem(), QAbstractItemView::PositionAtCenter);
    m_periods->setFocus();
}

// m_next is kept in step with m_period by periodChosen; read it after exec() returned Accepted.
delai_sauvegarde Gestion_Sauve::schedule() const
{
    return {m_next.day(), m_next.month(), m_next.year(), m_period};
}

void Gestion_Sauve::periodChosen(int row)
{
    // currentRowChanged gives -1 when no row is current; the period and the date then stay as they
    // were.
    if (row < 0)
        return;
    m_period = row + 1;
    // Row 7 with base 15/01/2026 gives period 8, and the tests expect 23/01/2026 in the field.
    m_next = maintenance::nextBackupDate(m_base, m_period);
    m_date->setText(m_next.toString(QStringLiteral("dd/MM/yyyy")));
}

void Gestion_Sauve::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // m_placed limits the centring to the first show, so a dialog shown again stays where it was.
    if (!m_placed) {
        m_placed = true;
        centreInWorkingArea(this);
    }
}

} // namespace odra
