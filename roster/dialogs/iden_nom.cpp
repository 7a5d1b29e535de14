/*
 * Iden_Nom is the identification dialog shown before a training, a replay or a free choice. The
 * constructor builds a banner for the mode, a name field and a list of learners read from the
 * roster through Gestion, and exec refuses to open when there is no roster or nobody in it. Typing
 * in the field moves the list's selection without any check. A selection made by the user checks
 * the learner's busy flag in Resultat, which may rebuild the flags on a local disk, before the
 * name is copied into the field. The result is kChosen plus the learner's number, or kCancelled or
 * kRefused.
 */
#include "roster/dialogs/iden_nom.h"

#include "platform/directories.h"
#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/texts.h"
#include "platform/widgets/window_placement.h"
#include "results_store/busy_flags.h"
#include "results_store/resultat.h"
#include "roster/dialogs/dialog_texts.h"
#include "roster/dialogs/learner_list.h"
#include "roster/gestion.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace odra {

namespace {

constexpr int kNameMaxLength = 49;

struct ModeLook
{
    QStringView caption;
    QColor colour;
};

// Any mode other than kHistory or kFreeChoice is shown as a training.
ModeLook modeLook(int mode)
{
    switch (mode) {
    case Iden_Nom::kHistory: return {texts::kModeHistory, QColor::fromHsv(135, 150, 170)};
    case Iden_Nom::kFreeChoice: return {texts::kModeFreeChoice, QColor::fromHsv(28, 190, 225)};
    default: return {texts::kModeTraining, QColor::fromHsv(220, 170, 215)};
    }
}

// The sign drawn in the banner's disc: a start arrow for a training, a
// turning-back arrow for a replay, a grid of choices for a free choice.
void drawModeSign(QPainter &painter, int mode, const QRectF &disc, const QColor &ink)
{
    const QPointF c = disc.center();
    const qreal r = disc.width() / 2;
    painter.setBrush(ink);
    painter.setPen(Qt::NoPen);
    if (mode == Iden_Nom::kHistory) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ink, r * 0.18, Qt::SolidLine, Qt::RoundCap));
        const QRectF arc(c.x() - r * 0.5, c.y() - r * 0.5, r, r);
        // Qt measures angles in sixteenths of a degree: the arc starts at 100 degrees and sweeps
        // 290, leaving a gap at the upper right, and the arrowhead sits at its start near the top.
        painter.drawArc(arc, 100 * 16, 290 * 16);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        const QPointF tip(c.x() - r * 0.12, c.y() - r * 0.5);
        painter.drawPolygon(QPolygonF{tip + QPointF(-r * 0.28, 0), tip + QPointF(r * 0.08, -r * 0.26),
                                      tip + QPointF(r * 0.08, r * 0.26)});
    } else if (mode == Iden_Nom::kFreeChoice) {
        const qreal cell = r * 0.36;
        for (int row = 0; row < 2; ++row) {
            for (int col = 0; col < 2; ++col) {
                // Four cells of 0.36 r are separated by gaps of 0.1 r; the 0.05 r offset splits
                // the middle gap evenly about the centre, so the grid stays centred in the disc.
                const QRectF square(c.x() - cell - r * 0.05 + col * (cell + r * 0.1),
                                    c.y() - cell - r * 0.05 + row * (cell + r * 0.1), cell, cell);
                painter.drawRoundedRect(square, 2, 2);
            }
        }
    } else {
        // A triangle pointing right, like a play sign.
        painter.drawPolygon(QPolygonF{QPointF(c.x() - r * 0.3, c.y() - r * 0.45),
                                      QPointF(c.x() + r * 0.5, c.y()),
                                      QPointF(c.x() - r * 0.3, c.y() + r * 0.45)});
    }
}

// The title picture of the dialog: a coloured band naming what the learner
// is about to do.
QPixmap modeBanner(int mode)
{
    const ModeLook look = modeLook(mode);
    // The pixmap has twice the pixels of its logical 380 by 64 area, so it stays sharp on dense
    // screens; the coordinates below are logical.
    const qreal ratio = 2.0;
    QPixmap pixmap(int(380 * ratio), int(64 * ratio));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const QRectF band(1, 1, 378, 62);
    QLinearGradient fill(band.topLeft(), band.bottomLeft());
    fill.setColorAt(0, look.colour.lighter(125));
    fill.setColorAt(1, look.colour.darker(110));
    painter.setPen(QPen(look.colour.darker(140), 1.5));
    painter.setBrush(fill);
    painter.drawRoundedRect(band, 10, 10);

    const QRectF disc(14, 10, 44, 44);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(disc);
    drawModeSign(painter, mode, disc, look.colour.darker(130));

    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(26);
    font.setBold(true);
    painter.setFont(font);
    // A translucent black copy shifted by 1.5 pixels is drawn first as the caption's shadow, then
    // the white text goes over it.
    painter.setPen(QColor(0, 0, 0, 70));
    const QRectF textArea(72, 0, 296, 64);
    painter.drawText(textArea.translated(1.5, 1.5), Qt::AlignVCenter | Qt::AlignLeft, look.caption.toString());
    painter.setPen(Qt::white);
    painter.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft, look.caption.toString());
    return pixmap;
}

} // namespace

Iden_Nom::Iden_Nom(QWidget *parent, int mode)
    : QDialog(parent), m_mode(mode >= kTraining && mode <= kFreeChoice ? mode : kTraining)
{
    setObjectName(QStringLiteral("5015"));
    setWindowTitle(texts::kIdentificationTitle.toString());
    paintWhite(this);

    auto *banner = new QLabel(this);
    banner->setObjectName(QString::number(13010 + m_mode));
    banner->setPixmap(modeBanner(m_mode));
    banner->setAlignment(Qt::AlignCenter);

    auto *prompt = new QLabel(texts::kIdentificationPrompt.toString(), this);
    prompt->setWordWrap(true);

    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("5017"));
    m_name->setMaxLength(kNameMaxLength);
    // Every change of the field reaches nameTyped, including those made by showName; m_showingName
    // tells them apart.
    connect(m_name, &QLineEdit::textChanged, this, &Iden_Nom::nameTyped);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("5016"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    QPalette listLook = m_list->palette();
    listLook.setColor(QPalette::Text, colours::lightBlue);
    listLook.setColor(QPalette::Base, Qt::white);
    m_list->setPalette(listLook);
    QFont listFont = m_list->font();
    listFont.setPointSizeF(listFont.pointSizeF() * 1.2);
    m_list->setFont(listFont);
    m_list->setMinimumHeight(m_list->fontMetrics().height() * 8);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &Iden_Nom::selectionChanged);
    // A double click goes through accept, with the same checks as OK.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &Iden_Nom::accept);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("2"));
    connect(buttons, &QDialogButtonBox::accepted, this, &Iden_Nom::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &Iden_Nom::reject);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 12);
    layout->setSpacing(10);
    layout->addWidget(banner);
    layout->addWidget(prompt);
    layout->addWidget(m_name);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    centreOnFirstShow(this, m_list);

    // Learners are loaded once m_list exists; a failure is only recorded in m_opening and is
    // reported by exec.
    loadLearners();
}

void Iden_Nom::loadLearners()
{
    // Opening the roster for reading would create it: a household without one
    // has nobody to identify.
    if (!env().files().exists(paths::roster())) {
        m_opening = Opening::NoRoster;
        return;
    }
    std::int32_t status = 0;
    Gestion roster(this, status);
    if (!roster.Active_Nom(false)) {
        m_opening = Opening::NoRoster;
        return;
    }
    QList<Donnees_Nom> records;
    // Action_Nom(0, true) starts the walk and Action_Nom(0, false) steps on; a record whose
    // learner is -1 ends it. Each record is copied before the next call.
    for (const Donnees_Nom *record = roster.Action_Nom(0, true); record->learner != -1;
         record = roster.Action_Nom(0, false))
        records.append(*record);
    m_entries = identification::learnerEntries(records);
    if (m_entries.isEmpty()) {
        m_opening = Opening::NoLearner;
        return;
    }
    for (const identification::Entry &entry : std::as_const(m_entries)) {
        auto *item = new QListWidgetItem(entry.text, m_list);
        item->setData(Qt::UserRole, entry.learner);
    }
    // No row starts out selected, so nothing is chosen until the user types or clicks.
    m_list->setCurrentRow(-1);
}

int Iden_Nom::exec()
{
    if (m_opening != Opening::Ready) {
        tellNoLearnerYet(parentWidget(), windowTitle());
        // A missing roster gives kRefused and an empty one gives kCancelled; either way the dialog
        // never shows, and result() matches the returned value.
        const int result = m_opening == Opening::NoRoster ? kRefused : kCancelled;
        setResult(result);
        return result;
    }
    return QDialog::exec();
}

void Iden_Nom::nameTyped(const QString &typed)
{
    // Skips the change made by showName, so copying a selected name into the field does not run
    // the search again.
    if (m_showingName)
        return;
    // Like a list box told to select a string: no selection-change handling,
    // so typing never brings up a refusal; OK checks the learner.
    m_selectingFromTyping = true;
    const int row = identification::firstEntryStartingWith(m_entries, typed);
    if (row < 0)
        m_list->clearSelection();
    // With no match the selection is cleared and row -1 leaves no current row; otherwise the first
    // entry starting with the typed text becomes current and is scrolled into view.
    m_list->setCurrentRow(row);
    if (row >= 0)
        m_list->scrollToItem(m_list->item(row));
    m_selectingFromTyping = false;
}

void Iden_Nom::showName(const QString &text)
{
    m_showingName = true;
    m_name->setText(text);
    m_showingName = false;
}

void Iden_Nom::forgetChoice()
{
    m_name->clear();
    // Clearing the selection signals selectionChanged; the flag makes that handler return at once.
    m_selectingFromTyping = true;
    m_list->clearSelection();
    m_selectingFromTyping = false;
}

void Iden_Nom::say(const QString &title, QStringView text, Icon icon)
{
    env().prompts().inform(title, text.toString(), icon, this);
}

void Iden_Nom::selectionChanged()
{
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    // Selections made by typing or by clearing are not checked here; accept checks the learner.
    if (m_selectingFromTyping || selected.isEmpty())
        return;
    const QListWidgetItem *item = selected.first();
    const QString text = item->text();
    const int learner = item->data(Qt::UserRole).toInt();
    // A non-zero busy flag marks the learner as at work; what follows depends on the kind of drive
    // the program starts from.
    if (Resultat().Verification_Travail(learner) != 0) {
        switch (env().files().driveKind(dirs::startDirectory())) {
        case DriveKind::Remote:
            // Another workstation may really be using it: only a person can tell.
            say(text, texts::kLearnerBusyOnNetwork, Icon::Stop);
            say(text, texts::kRunTheRepair, Icon::Information);
            forgetChoice();
            return;
        case DriveKind::Fixed:
            // On a local disk nobody else can be at work: the flag is a leftover.
            if (rebuildBusyFlags() != BusyFlagsRebuild::Rebuilt) {
                say(text, texts::kLearnerBusy, Icon::Stop);
                return;
            }
            if (Resultat().Verification_Travail(learner) != 0) {
                say(text, texts::kLearnerBusy, Icon::Stop);
                forgetChoice();
                return;
            }
            break;
        // On removable or unknown drives nothing is done here, but accept still refuses a learner
        // whose flag is set.
        case DriveKind::Removable:
        case DriveKind::Unknown:
            break;
        }
    }
    // Only a selection that passed the checks copies its text into the name field.
    showName(text);
}

void Iden_Nom::accept()
{
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    if (selected.isEmpty()) {
        // OK with nothing selected counts as a cancel, not a refusal.
        done(kCancelled);
        return;
    }
    const QString text = selected.first()->text();
    // An entry with empty text is refused.
    if (text.isEmpty()) {
        done(kRefused);
        return;
    }
    const int learner = selected.first()->data(Qt::UserRole).toInt();
    if (Resultat().Verification_Travail(learner) != 0) {
        say(text, texts::kLearnerAlreadyTraining, Icon::Stop);
        done(kRefused);
        return;
    }
    // Choosing learner 2 gives the result kChosen + 2.
    done(kChosen + learner);
}

// Cancel, and Escape through reject, both end the dialog with kCancelled.
void Iden_Nom::reject() { done(kCancelled); }

} // namespace odra
