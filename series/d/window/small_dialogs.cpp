/*
 * Builds the small framed dialogs of Series D: messages, a choice list, the end notice and the
 * quit question. File-local helpers give them one look: a white page with a coloured frame painted
 * on each repaint, point sizes scaled to the parent's screen, drawn button signs, and the pointer
 * placed on a message's button once it is shown. Each dialog answers through its exec result:
 * accepted for a message, 1 for the end, and the chosen row plus one for the choice.
 */
#include "series/d/window/small_dialogs.h"

#include "platform/environment.h"
#include "platform/prompts.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/window_placement.h"
#include "series/d/texts_d.h"

#include <QBoxLayout>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace odra::exo_d {

namespace {

// Width of the painted frame in pixels; every layout adds it to its margins so the contents stay
// clear of it.
constexpr int kFrame = 6;

void paintFramed(QWidget *w, const QColor &colour)
{
    QPainter p(w);
    p.fillRect(w->rect(), Qt::white);
    p.setPen(QPen(colour, kFrame));
    p.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so insetting by half the width keeps the whole stroke inside
    // the widget, from pixel 0 to 6.
    p.drawRect(w->rect().adjusted(kFrame / 2, kFrame / 2, -kFrame / 2, -kFrame / 2));
}

// A drawn sign for the button: a tick, a cross or a clock.
QIcon signIcon(const QString &button)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Any other name, "991" or "continuer" among them, falls through to the clock.
    if (button == QLatin1String("900")) {
        p.setPen(QPen(QColor(0, 150, 0), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF{QPointF(6, 17), QPointF(13, 25), QPointF(26, 8)});
    } else if (button == QLatin1String("899")) {
        p.setPen(QPen(QColor(210, 0, 0), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(8, 8, 24, 24);
        p.drawLine(24, 8, 8, 24);
    } else {
        p.setPen(QPen(QColor(0, 70, 200), 3));
        p.drawEllipse(QPointF(16, 16), 12, 12);
        p.drawLine(16, 16, 16, 8);
        p.drawLine(16, 16, 22, 19);
    }
    return QIcon(pixmap);
}

// Point sizes grow with the screen, as the exercise does (at most by half).
int pts(double points, const QWidget *parent)
{
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // The screen's available height over 800, kept between 1 and 1.5, or 1 without a screen. A
    // 1080-high area gives 1.35, so 14 points become 14 × 1.35 + 0.5 = 19.4, truncated to 19.
    const double k = screen ? std::clamp(screen->availableGeometry().height() / 800.0, 1.0, 1.5) : 1.0;
    return int(points * k + 0.5);
}

// The pointer on the button that closes the dialog.
void pointAt(QWidget *button)
{
    // Maps the button's centre to global coordinates, so the button must already be placed on
    // screen; showEvent calls this last.
    QCursor::setPos(button->mapToGlobal(button->rect().center()));
}

} // namespace

QString messageText(MessageKind kind, bool formal, QRandomGenerator &random)
{
    switch (kind) {
    case MessageKind::WellPlayed: return texts::kWellPlayed.toString();
    case MessageKind::TooLong: {
        // Bounded by the array's size, so the index always falls within kTooLong.
        QString text = texts::kTooLong[std::size_t(random.bounded(int(texts::kTooLong.size())))].toString();
        // '&' becomes "z" in the formal form and is dropped otherwise.
        return text.replace(QLatin1Char('&'), formal ? QStringLiteral("z") : QString());
    }
    case MessageKind::ExplorationOver: return texts::kExplorationOver.toString();
    case MessageKind::RightChoice: return texts::kRightChoice.toString();
    case MessageKind::WrongChoice: return texts::kWrongChoice.toString();
    case MessageKind::RightAnswer: return texts::kRightAnswer.toString();
    case MessageKind::TryAgain: return (formal ? texts::kTryAgainFormal : texts::kTryAgainFamiliar).toString();
    }
    // Reached only for a value outside the enum.
    return {};
}

MessageD::MessageD(const QString &text, const QColor &frame, const QString &button, const QString &caption,
                   QWidget *parent)
    : QDialog(parent), m_frame(frame)
{
    setObjectName(QStringLiteral("1495"));
    setWindowTitle(caption);
    setWindowFlag(Qt::FramelessWindowHint);
    m_text = textLabel(displayText(text).trimmed(), QStringLiteral("texte"), sansFont(pts(14, parent), true), this);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setMinimumWidth(textColumnWidth(420, 80));
    m_button = new QPushButton(signIcon(button), button == QLatin1String("continuer") ? texts::kContinue.toString()
                                                                                     : texts::kOk.toString(),
                               this);
    m_button->setObjectName(button);
    m_button->setIconSize(QSize(28, 28));
    m_button->setFont(sansFont(pts(12, parent), true));
    m_button->setMinimumSize(140, 44);
    m_button->setDefault(true);
    // With reject overridden empty, this button is the only way to close the dialog.
    connect(m_button, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kFrame + 24, kFrame + 20, kFrame + 24, kFrame + 16);
    layout->setSpacing(18);
    layout->addWidget(m_text);
    layout->addWidget(m_button, 0, Qt::AlignHCenter);
}

MessageD *MessageD::ofKind(MessageKind kind, const QString &text, QWidget *parent)
{
    const bool good = kind == MessageKind::WellPlayed || kind == MessageKind::RightChoice ||
                      kind == MessageKind::RightAnswer;
    const bool time = kind == MessageKind::ExplorationOver;
    // Three kinds are good (green, tick), ExplorationOver is time (blue, clock), and the rest are
    // wrong (red, cross).
    return new MessageD(text, good ? QColor(0, 170, 0) : time ? QColor(0, 80, 230) : QColor(220, 0, 0),
                        good ? QStringLiteral("900") : time ? QStringLiteral("991") : QStringLiteral("899"),
                        texts::kMessageCaption.toString(), parent);
}

QString MessageD::text() const { return m_text->text(); }

void MessageD::paintEvent(QPaintEvent *) { paintFramed(this, m_frame); }

void MessageD::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred across the screen, the pointer on the button.
    adjustSize();
    if (const QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
    m_button->setFocus();
    pointAt(m_button);
}

ChoiceD::ChoiceD(const QString &instruction, const QStringList &items, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("1505"));
    setWindowTitle(texts::kChoiceCaption.toString());
    setWindowFlag(Qt::FramelessWindowHint);
    QLabel *label = textLabel(displayText(instruction), QStringLiteral("1417"), sansFont(pts(13, parent), true), this);
    setTextColour(label, QColor(180, 0, 0));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("1416"));
    m_list->setFont(serifFont(pts(14, parent)));
    m_list->addItems(items);
    // itemEntered fires only with mouse tracking on, so the current row follows the pointer.
    m_list->setMouseTracking(true);
    m_list->setSpacing(4);
    m_list->setMinimumWidth(textColumnWidth(520, 80));
    // Tall enough for every item without scrolling: three items with a 20-pixel font need 3 × 32 +
    // 8 = 104 pixels.
    m_list->setMinimumHeight(int(items.size()) * (m_list->fontMetrics().height() + 12) + 8);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Row 0 starts current, so Enter alone picks the first item.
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
    // Out-of-range rows, such as -1, are ignored. The result is the row plus one, so the first
    // item gives 1 and 0 is never a choice.
    if (row >= 0 && row < m_list->count())
        done(row + 1);
}

void ChoiceD::paintEvent(QPaintEvent *) { paintFramed(this, QColor(0, 80, 230)); }

EndD::EndD(const QString &text, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("1299"));
    setWindowTitle(texts::kCaption.toString());
    setWindowFlag(Qt::FramelessWindowHint);
    QLabel *label = textLabel(displayText(text).trimmed(), QStringLiteral("texte"), sansFont(pts(16, parent), true), this);
    label->setAlignment(Qt::AlignCenter);
    m_button = new QPushButton(texts::kOk.toString(), this);
    m_button->setObjectName(QStringLiteral("1"));
    m_button->setDefault(true);
    m_button->setMinimumSize(120, 40);
    // done(1) makes exec return 1 directly.
    connect(m_button, &QPushButton::clicked, this, [this] { done(1); });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kFrame + 30, kFrame + 24, kFrame + 30, kFrame + 18);
    layout->setSpacing(18);
    layout->addWidget(label);
    layout->addWidget(m_button, 0, Qt::AlignHCenter);
    m_button->setFocus();
}

void EndD::paintEvent(QPaintEvent *) { paintFramed(this, QColor(0, 170, 0)); }

// Asks with Yes and No, No being the default; only an explicit Yes returns true.
bool confirmQuit(QWidget *owner, bool formal)
{
    Message question;
    question.title = texts::kCaption.toString();
    question.text = (formal ? texts::kQuitFormal : texts::kQuitFamiliar).toString();
    question.icon = Icon::Question;
    question.buttons = Button::Yes | Button::No;
    question.defaultButton = Button::No;
    question.owner = owner;
    return env().prompts().show(question) == Button::Yes;
}

} // namespace odra::exo_d
