/*
 * Builds the modal summary shown after each list: the list number drawn in a disc with a heading,
 * the signal group, then two grid columns, one for the signal and one for the synonyms. Each
 * column shows a missed count out of a total and the items confused with that role, inside a
 * FittingScrollArea whose minimum height depends on the content. The Continue button accepts the
 * box, and paintEvent draws a blue frame around it.
 */
#include "series/c/window/list_result_box.h"

#include "platform/prompts.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/screen_fit.h"
#include "platform/widgets/window_placement.h"
#include "series/c/c_texts.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace odra::exo_c {

namespace {

QLabel *titleLabel(QStringView text, QWidget *parent)
{
    auto *label = new QLabel(text.toString(), parent);
    label->setFont(sansFont(11, true));
    label->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; padding: 3px 8px; }")
                             .arg(colours::lightBlue.name(), colours::lightGrey.name()));
    return label;
}

QLabel *count(const QString &name, int value, bool coloured, QWidget *parent)
{
    auto *label = new QLabel(QString::number(value), parent);
    label->setObjectName(name);
    label->setFont(sansFont(12, true));
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(40);
    QString style = QStringLiteral("QLabel { border: 1px solid #808080; padding: 2px 6px;");
    // Only missed counts are coloured: 0 shows light green with black text and any other value
    // light red with white text, so 2 missed synonyms show red. Totals keep the plain border.
    if (coloured)
        style += QStringLiteral(" background: %1; color: %2;")
                     .arg((value == 0 ? colours::lightGreen : colours::lightRed).name(),
                          value == 0 ? QStringLiteral("black") : QStringLiteral("white"));
    // Closes the brace opened by the base rule, after the optional colours.
    label->setStyleSheet(style + QStringLiteral(" }"));
    return label;
}

// The confused items, one per line, in light red.
QLabel *confusedList(const QString &name, const QStringList &items, QWidget *parent)
{
    // An empty list shows the no-confusion text in dark grey instead of an empty label; otherwise
    // the items are joined by newlines, one per line.
    auto *label = new QLabel(items.isEmpty() ? texts::kSeriesCNoConfusion.toString() : items.join(QLatin1Char('\n')),
                             parent);
    label->setObjectName(name);
    label->setFont(sansFont(12));
    label->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // Display only: the text cannot be selected or clicked.
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    setTextColour(label, items.isEmpty() ? QColor(Qt::darkGray) : colours::lightRed);
    return label;
}

// The list's picture: its number in a disc.
QPixmap listPicture(int listNumber)
{
    QPixmap picture(56, 56);
    // Transparent fill so only the disc shows; the 2-pixel inset keeps the antialiased edge inside
    // the 56-pixel square.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colours::lightBlue);
    p.setPen(Qt::NoPen);
    p.drawEllipse(picture.rect().adjusted(2, 2, -2, -2));
    p.setPen(Qt::white);
    p.setFont(sansFont(20, true));
    p.drawText(picture.rect(), Qt::AlignCenter, QString::number(listNumber));
    return picture;
}

} // namespace

ListResultBox::ListResultBox(const QString &signal, int listNumber, const ListTally &tally, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("931"));
    setWindowTitle(texts::kSeriesCResultCaption.toString());
    paintWhite(this);

    auto *picture = new QLabel(this);
    // Named 17000 + list number, so list 3 gives 17003.
    picture->setObjectName(QString::number(17000 + listNumber));
    picture->setPixmap(listPicture(listNumber));
    auto *heading = new QLabel(texts::kSeriesCListNumber.toString().arg(listNumber), this);
    heading->setFont(sansFont(14, true));
    auto *group = new QLabel(signal, this);
    group->setObjectName(QStringLiteral("943"));
    group->setFont(serifFont(18, true));
    group->setAlignment(Qt::AlignCenter);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(8);
    // Fills one grid column: row 0 the title, row 1 missed N out of M, row 2 the confusion
    // heading, row 3 the confused items.
    auto column = [&](int at, QStringView title, const QString &missed, int missedValue, const QString &total,
                      int totalValue, QStringView confusedTitle, const QString &confused, const QStringList &items) {
        grid->addWidget(titleLabel(title, this), 0, at);
        auto *row = new QHBoxLayout;
        row->setSpacing(8);
        row->addWidget(new QLabel(texts::kSeriesCMissed.toString(), this));
        row->addWidget(count(missed, missedValue, true, this));
        row->addWidget(new QLabel(texts::kSeriesCOutOf.toString(), this));
        row->addWidget(count(total, totalValue, false, this));
        row->addStretch();
        grid->addLayout(row, 1, at);
        auto *label = new QLabel(confusedTitle.toString(), this);
        label->setFont(sansFont(10, true));
        grid->addWidget(label, 2, at);
        grid->addWidget(confusedList(confused, items, this), 3, at);
    };
    // Column 0 covers the signal and column 1 the synonyms, each with its own object names for the
    // counts and lists.
    column(0, texts::kSeriesCTheSignal, QStringLiteral("950"), tally.missedSignals, QStringLiteral("639"),
           tally.signalCount, texts::kSeriesCConfusedWithSignal, QStringLiteral("944"), tally.confusedWithSignal);
    column(1, texts::kSeriesCTheSynonyms, QStringLiteral("969"), tally.missedSynonyms, QStringLiteral("638"),
           tally.synonymCount, texts::kSeriesCConfusedWithSynonym, QStringLiteral("945"), tally.confusedWithSynonym);
    // Spare height goes to row 3, the confused items.
    grid->setRowStretch(3, 1);
    auto *content = new QWidget(this);
    content->setLayout(grid);
    // Polished now, so the room the scroll area asks for is the room shown.
    for (QWidget *w : content->findChildren<QWidget *>())
        w->ensurePolished();

    m_continue = new QPushButton(texts::kSeriesCContinue.toString(), this);
    m_continue->setObjectName(QStringLiteral("1"));
    m_continue->setFont(sansFont(11, true));
    m_continue->setMinimumSize(150, 36);
    // Default button, so Enter continues.
    m_continue->setDefault(true);
    // accept ends exec with QDialog::Accepted; showListResult in the exercise dialog does not read
    // the value exec returns.
    connect(m_continue, &QPushButton::clicked, this, &QDialog::accept);

    auto *top = new QHBoxLayout;
    top->addWidget(picture);
    top->addWidget(heading);
    top->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->setSpacing(10);
    layout->addLayout(top);
    layout->addWidget(group);
    auto *area = new FittingScrollArea(content, this);
    // Short tallies are shown whole; long lists of confusions scroll.
    area->setMinimumHeight(std::min(content->sizeHint().height() + 8, 12 * area->fontMetrics().lineSpacing()));
    layout->addWidget(area, 1);
    layout->addWidget(m_continue, 0, Qt::AlignRight);
    centreOnFirstShow(this, m_continue);
}

// A frame of its own: the box stands out of the white exercise even where
// no window manager draws one.
void ListResultBox::paintEvent(QPaintEvent *)
{
    // A 3-pixel pen centred on a rectangle pulled in by 1 and 2 pixels keeps the whole stroke
    // inside the widget.
    QPainter p(this);
    p.setPen(QPen(colours::lightBlue, 3));
    p.drawRect(rect().adjusted(1, 1, -2, -2));
}

} // namespace odra::exo_c
