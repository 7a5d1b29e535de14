/*
 * Builds the dialog that comments on a proposal: the proposed word under a formal or familiar
 * lead-in, the comment text on a coloured background, and a default OK button that accepts. The
 * colour is pale green for Right, pale red for Wrong and pale blue for any other comment. Each
 * time it is shown, the dialog is placed at the bottom centre of the screen, and OK gets both the
 * focus and the mouse pointer.
 */
#include "series/e/window/comment_e.h"

#include "platform/prompts.h"
#include "platform/texts.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/window_placement.h"
#include "series/e/analysis.h"
#include "series/e/e_texts.h"

#include <QBoxLayout>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace odra::exo_e {

namespace {

const QColor kPaleGreen(200, 255, 200);
const QColor kPaleRed(255, 205, 205);
const QColor kPaleBlue(205, 225, 255);

} // namespace

CommentE::CommentE(const QString &word, int comment, bool formal, QWidget *parent)
    : QDialog(parent),
      m_colour(comment == Right ? kPaleGreen : comment == Wrong ? kPaleRed : kPaleBlue)
{
    setObjectName(QStringLiteral("580"));
    setWindowTitle(formal ? texts::kSeriesECommentCaptionFormal.toString() : texts::kSeriesECommentCaption.toString());
    setWindowFlag(Qt::FramelessWindowHint);

    QString proposed = texts::text(texts::kSeriesEProposed);
    // '%' is filled with the formal or familiar form of "you have".
    proposed.replace(QLatin1Char('%'), formal ? QStringLiteral("Vous avez") : QStringLiteral("Tu as"));
    auto *said = new QLabel(proposed, this);
    said->setObjectName(QStringLiteral("582"));
    said->setFont(serifFont(14));
    auto *wordLabel = new QLabel(word, this);
    wordLabel->setObjectName(QStringLiteral("583"));
    wordLabel->setFont(serifFont(16, true));
    // The comment number is an offset from kSeriesECommentFirst among the texts.
    auto *text = new QLabel(displayText(texts::text(texts::kSeriesECommentFirst + comment)), this);
    text->setObjectName(QStringLiteral("581"));
    text->setFont(serifFont(15, true));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    text->setMinimumWidth(textColumnWidth(460, 80));
    text->setAutoFillBackground(true);
    QPalette pal = text->palette();
    pal.setColor(QPalette::Window, m_colour);
    pal.setColor(QPalette::WindowText, Qt::black);
    text->setPalette(pal);
    text->setContentsMargins(12, 10, 12, 10);

    m_ok = new QPushButton(texts::kOk.toString(), this);
    m_ok->setObjectName(QStringLiteral("1"));
    m_ok->setDefault(true);
    m_ok->setMinimumSize(110, 36);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *top = new QHBoxLayout;
    top->addWidget(said);
    top->addWidget(wordLabel, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 14);
    layout->setSpacing(12);
    layout->addLayout(top);
    layout->addWidget(text);
    layout->addWidget(m_ok, 0, Qt::AlignRight);
}

void CommentE::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QPen(colours::lightBlue, 3));
    p.drawRect(rect().adjusted(1, 1, -2, -2));
}

void CommentE::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // adjustSize runs first, so the width and height used for placing are the final ones.
    adjustSize();
    // At the bottom of the screen, the pointer on OK: the text above stays in sight.
    if (const QScreen *s = screen()) {
        const QRect area = s->availableGeometry();
        // Centred across the available area and 20 pixels above its bottom: a 500-wide dialog on a
        // 1920-wide area starts 710 pixels from its left.
        move(area.left() + (area.width() - width()) / 2, area.bottom() - height() - 20);
    }
    m_ok->setFocus();
    // Moves the real mouse pointer onto the centre of OK.
    QCursor::setPos(m_ok->mapToGlobal(m_ok->rect().center()));
}

} // namespace odra::exo_e
