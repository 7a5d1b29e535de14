/*
 * Builds the page-layout activity in one of two modes fixed by the view argument. In the first
 * mode, a click on a small view picture reaches eventFilter and becomes selectView. A name button
 * then calls name to store a part for that view and move on, and refresh repaints the highlights
 * and captions. In later modes one view is shown large and a radio panel is chosen. The answer
 * controls stay disabled until the enable box is ticked, and confirm checks for a complete answer
 * before passing a score and marks to finish.
 */
#include "series/t_adulte/window/layout_views_dialog.h"

#include "platform/environment.h"
#include "platform/paths.h"
#include "platform/texts.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/window_placement.h"
#include "series/t_adulte/adult_texts.h"
#include "series/t_adulte/window/corrections_choice.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace odra {

using namespace adult;

namespace {

QImage loadPicture(const QString &name)
{
    // A missing file yields no bytes, and bytes that are not a BMP decode to a null image too;
    // callers test isNull before setting a pixmap.
    const std::optional<QByteArray> bytes = env().files().readAll(paths::layoutViewPicture(name));
    // A picture that cannot be loaded leaves its view empty.
    return bytes ? QImage::fromData(*bytes, "BMP") : QImage();
}

} // namespace

QString partCaption(Part part)
{
    switch (part) {
    case Part::Banner: return texts::kAdultPartBanner.toString();
    case Part::Title: return texts::kAdultPartTitle.toString();
    case Part::Standfirst: return texts::kAdultPartStandfirst.toString();
    case Part::KeyWords: return texts::kAdultPartKeyWords.toString();
    case Part::Notes: return texts::kAdultPartNotes.toString();
    case Part::BackCover: return texts::kAdultPartBackCover.toString();
    }
    return {};
}

namespace {

constexpr std::array<int, kViews> kViewIds{24995, 24996, 24998, 24999};
constexpr std::array<int, kPanels> kPanelTextIds{25049, 25054, 25059, 25060, 25061};
// Pictures are scaled with aspect ratio kept into 4 pixels less than the large label, 296 by 216,
// and 6 less than a small one, 144 by 104.
constexpr QSize kSmallView(150, 110);
constexpr QSize kLargeView(300, 220);

// A QPushButton reads '&' as its shortcut mark; plain labels show the caption without it.
QString plainCaption(Part part) { return partCaption(part).remove(QLatin1Char('&')); }

} // namespace

// The bool formal indexes the text tables. A view outside -1..3 is clamped, so -5 means first mode
// and 7 asks about view 3, which keeps each parts[m_view] lookup in range.
LayoutViewsDialog::LayoutViewsDialog(LayoutBlock block, int view, bool formal, bool corrections,
                                     std::array<int, kViews> nameOrder, QWidget *parent)
    : AdultActivityDialog(25040, texts::kAdultLayoutTitle.toString(),
                          view < 0 ? texts::kAdultLayoutFirstInstruction[formal].toString()
                                   : texts::kAdultLayoutLaterInstruction[formal].toString().arg(
                                         withCapital(texts::kYouKnow[formal].toString())),
                          formal, corrections, parent),
      m_block(std::move(block)), m_view(std::clamp(view, -1, kViews - 1))
{
    const std::array<Part, kViews> parts = partsOf(m_block.kind);
    auto *columns = new QHBoxLayout;

    // Left: the whole page, or the view asked about, large.
    auto *left = new QVBoxLayout;
    auto *large = new QLabel(this);
    large->setObjectName(QStringLiteral("page"));
    large->setFixedSize(kLargeView);
    large->setAlignment(Qt::AlignCenter);
    large->setFrameShape(QFrame::Box);
    const QImage page = loadPicture(firstMode() ? pagePicture() : pictureOf(parts[std::size_t(m_view)]));
    if (!page.isNull())
        large->setPixmap(QPixmap::fromImage(page.scaled(kLargeView - QSize(4, 4), Qt::KeepAspectRatio,
                                                        Qt::SmoothTransformation)));
    left->addWidget(large);
    if (!firstMode()) {
        auto *shown = new QLabel(texts::kAdultPartShown.toString().arg(plainCaption(parts[std::size_t(m_view)])), this);
        shown->setFont(sansFont(10, true));
        left->addWidget(shown);
    }
    if (firstMode()) {
        auto *hint = wrappedLabel(texts::kAdultClickAView.toString(), this, sansFont(10, true));
        hint->setObjectName(QStringLiteral("25064"));
        left->addWidget(hint);
        auto *names = new QGridLayout;
        for (int b = 0; b < kViews; ++b) {
            // nameOrder entries are clamped to 0..3 too; with {2, 0, 3, 1} the first button shows
            // the part of view 2.
            const Part part = parts[std::size_t(std::clamp(nameOrder[std::size_t(b)], 0, kViews - 1))];
            auto *button = new QPushButton(partCaption(part), this);
            button->setObjectName(QString::number(14901 + b));
            button->setEnabled(false);
            // The lambda holds the part itself, so a click names the selected view whatever the
            // button order.
            connect(button, &QPushButton::clicked, this, [this, part] { name(part); });
            // Two buttons per row: b / 2 is the row and b % 2 the column, so button 3 sits at row
            // 1, column 1.
            names->addWidget(button, b / 2, b % 2);
            m_nameButtons[std::size_t(b)] = button;
        }
        left->addLayout(names);
        left->addStretch();
    } else {
        m_panels = new QButtonGroup(this);
        auto *panels = new QGridLayout;
        for (int p = 0; p < kPanels; ++p) {
            auto *choice = new QRadioButton(texts::kAdultPanel.toString().arg(p + 1), this);
            choice->setObjectName(QString::number(25071 + p));
            choice->setEnabled(false);
            // The button id is the panel index, so checkedId gives it directly, or -1 while none
            // is checked.
            m_panels->addButton(choice, p);
            auto *text = sentenceBox(kPanelTextIds[std::size_t(p)], m_block.panels[std::size_t(p)], this, 10);
            text->setMinimumWidth(360);
            panels->addWidget(choice, p, 0);
            panels->addWidget(text, p, 1);
        }
        left->addLayout(panels);
    }
    columns->addLayout(left, 1);

    // Right: the four views.
    auto *right = new QVBoxLayout;
    for (int v = 0; v < kViews; ++v) {
        auto *picture = new QLabel(this);
        picture->setObjectName(QString::number(kViewIds[std::size_t(v)]));
        picture->setFixedSize(kSmallView);
        picture->setAlignment(Qt::AlignCenter);
        picture->setFrameShape(QFrame::Box);
        picture->setLineWidth(2);
        const QImage image = loadPicture(pictureOf(parts[std::size_t(v)]));
        if (!image.isNull())
            picture->setPixmap(QPixmap::fromImage(
                image.scaled(kSmallView - QSize(6, 6), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        // A label has no click signal, so presses on it are caught by eventFilter.
        picture->installEventFilter(this);
        auto *caption = new QLabel(this);
        caption->setAlignment(Qt::AlignCenter);
        caption->setFont(sansFont(10, true));
        m_views[std::size_t(v)] = picture;
        m_viewNames[std::size_t(v)] = caption;
        right->addWidget(picture);
        right->addWidget(caption);
    }
    columns->addLayout(right);
    body()->addLayout(columns);

    m_enable = new QCheckBox(texts::kAdultEnableAnswers.toString(), this);
    m_enable->setObjectName(QStringLiteral("31212"));
    // Entries of m_nameButtons stay null in later modes and m_panels stays null in the first,
    // hence the checks.
    connect(m_enable, &QCheckBox::toggled, this, [this](bool on) {
        for (QPushButton *button : m_nameButtons) {
            if (button)
                button->setEnabled(on);
        }
        if (m_panels) {
            for (QAbstractButton *choice : m_panels->buttons())
                choice->setEnabled(on);
        }
    });
    body()->addWidget(m_enable);
    addButtons(pictureButton(14905, this));
    // Later modes highlight the view asked about; the first mode starts on view 0.
    if (!firstMode())
        m_selected = m_view;
    refresh();
}

void LayoutViewsDialog::selectView(int view)
{
    // Views are selectable only in the first mode; an index outside 0..3 is ignored.
    if (!firstMode() || view < 0 || view >= kViews)
        return;
    m_selected = view;
    refresh();
}

void LayoutViewsDialog::name(Part part)
{
    if (!firstMode())
        return;
    m_names[std::size_t(m_selected)] = part;
    // On to the next view still without a name.
    for (int step = 1; step <= kViews; ++step) {
        // The search wraps: with view 2 selected, views 3, 0, 1 and 2 are tried. The last is the
        // view just named, so once all four have names the selection stays put.
        const int next = (m_selected + step) % kViews;
        if (!m_names[std::size_t(next)]) {
            m_selected = next;
            break;
        }
    }
    refresh();
}

int LayoutViewsDialog::chosenPanel() const { return m_panels ? m_panels->checkedId() : -1; }

bool LayoutViewsDialog::pictureShown(int view) const
{
    // False when the view's picture could not be loaded and its label got no pixmap.
    return view >= 0 && view < kViews && !m_views[std::size_t(view)]->pixmap().isNull();
}

void LayoutViewsDialog::refresh()
{
    for (int v = 0; v < kViews; ++v) {
        QLabel *picture = m_views[std::size_t(v)];
        setTextColour(picture, v == m_selected ? QColor(200, 0, 0) : QColor(160, 160, 160));
        // Overrides the line width 2 set in the constructor: 3 for the selected view, 1 for the
        // rest.
        picture->setLineWidth(v == m_selected ? 3 : 1);
        // Captions are filled only in the first mode; in later modes they stay empty.
        if (firstMode())
            m_viewNames[std::size_t(v)]->setText(m_names[std::size_t(v)] ? plainCaption(*m_names[std::size_t(v)])
                                                                          : texts::kAdultNotNamed.toString());
    }
}

bool LayoutViewsDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A press on a view label selects that view and is consumed; other events go to the base
    // class.
    if (event->type() == QEvent::MouseButtonPress) {
        for (int v = 0; v < kViews; ++v) {
            if (watched == m_views[std::size_t(v)]) {
                selectView(v);
                return true;
            }
        }
    }
    return AdultActivityDialog::eventFilter(watched, event);
}

void LayoutViewsDialog::confirm()
{
    if (firstMode()) {
        const auto named = std::count_if(m_names.begin(), m_names.end(), [](const auto &n) { return n.has_value(); });
        // No names shows the nothing-selected message, some names a reminder; only a full set of
        // names is scored.
        if (named == 0) {
            showNothingSelected(this);
            return;
        }
        if (named < kViews) {
            remind(AdultMessage::NotFinished);
            return;
        }
        const std::array<Part, kViews> parts = partsOf(m_block.kind);
        QList<std::pair<const QWidget *, bool>> marks;
        for (int v = 0; v < kViews; ++v)
            marks.append({m_viewNames[std::size_t(v)], m_names[std::size_t(v)] == parts[std::size_t(v)]});
        finish(namingScore(m_block, m_names), marks);
        return;
    }
    const int panel = chosenPanel();
    if (panel < 0) {
        showNothingSelected(this);
        return;
    }
    // Only the chosen radio button is marked, right when it is the panel holding the part of the
    // view asked about.
    finish(panelScore(m_block, m_view, panel), {{m_panels->button(panel), panel == m_block.panelOfView[std::size_t(m_view)]}});
}

} // namespace odra
