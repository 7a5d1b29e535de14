/*
 * The card of questions for Series F, with four groups: support, title, key words and summary. The
 * base constructor builds the widgets. The Card constructor wires clicks to Card::choose and
 * Card::tick, and refresh copies the Card's state back into the widgets, including which groups
 * are frozen. Validation then goes through Card::validate and, on success, calls the stored
 * callback. The replay constructor has no Card: showPass shows a stored pass read-only and colours
 * each answer by its verdict, and validate only calls the close callback.
 */
#include "series/f/window/ques_serie_f.h"

#include "platform/environment.h"
#include "platform/texts.h"
#include "series/f/f_texts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <optional>

namespace odra::exo_f {

namespace {

// Background for a chosen answer that was right.
const QColor kRightColour(0xC8, 0xF0, 0xC8);
// Background for a chosen answer that was wrong.
const QColor kWrongColour(0xF8, 0xC8, 0xC8);

// Control numbers of the choices.
constexpr std::array<int, kSupports> kSupportIds{1139, 1140, 1141, 1142, 1143, 1144};
// Each control number is indexed by the choice's index within its group, as are the others below.
constexpr std::array<int, kTitles> kTitleIds{1133, 1134, 1135, 1136, 1137, 1138};
constexpr std::array<int, kSummaries> kSummaryIds{1116, 1117, 1118, 1119, 1120};
constexpr std::array<int, kSummaries> kSentenceIds{1109, 1110, 1111, 1112, 1113};
constexpr int kFirstKeyWordId = 1220;

// Captions are shown with two spaces on each side.
QString caption(const QString &text) { return QStringLiteral("  %1  ").arg(text); }

QString id(int number) { return QString::number(number); }

} // namespace

Ques_Serie_F::Ques_Serie_F(const CardContents &contents, QWidget *parent) : QWidget(parent), m_contents(contents)
{
    setObjectName(QStringLiteral("Ques_Serie_F"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(texts::kSeriesFCardCaption.toString(), this);
    QFont big = heading->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    big.setBold(true);
    heading->setFont(big);
    auto *top = new QHBoxLayout;
    top->addWidget(heading);
    top->addStretch();
    top->addWidget(new QLabel(texts::kSeriesFPassLabel.toString(), this));
    m_pass = new QLabel(this);
    m_pass->setObjectName(QStringLiteral("1122"));
    top->addWidget(m_pass);
    layout->addLayout(top);

    // Records each box in m_boxes under its group. Key words get no button group, because their
    // check boxes are ticked independently.
    auto makeBox = [&](Group g, int number, const QString &title) {
        auto *box = new QGroupBox(title, this);
        box->setObjectName(id(number));
        m_boxes[std::size_t(g)] = box;
        if (g != Group::KeyWords) {
            m_groups[std::size_t(g)] = new QButtonGroup(box);
            m_groups[std::size_t(g)]->setExclusive(true);
        }
        return box;
    };

    // Support and title side by side, one choice under the other, so that
    // the card stays narrow enough for a small screen at a large scale.
    auto *radios = new QHBoxLayout;
    // Each button's id is its choice index, so idClicked passes the index straight to the Card.
    auto radioColumn = [&](Group g, int number, const QString &title, auto &buttons, const auto &ids) {
        QGroupBox *box = makeBox(g, number, title);
        auto *grid = new QGridLayout(box);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            auto *b = new QRadioButton(m_contents.choice(g, int(i)), box);
            b->setObjectName(id(ids[i]));
            m_groups[std::size_t(g)]->addButton(b, int(i));
            grid->addWidget(b, int(i), 0);
            buttons[i] = b;
        }
        radios->addWidget(box, 1);
    };
    radioColumn(Group::Support, 1115, caption(m_contents.supportCaption), m_supports, kSupportIds);
    radioColumn(Group::Title, 1145, caption(texts::kSeriesFTitleCaption.toString()), m_titles, kTitleIds);
    layout->addLayout(radios);

    // The title is left empty here; refresh or showPass sets it with the counter.
    QGroupBox *keyBox = makeBox(Group::KeyWords, 1146, QString());
    auto *keys = new QGridLayout(keyBox);
    for (int j = 0; j < kKeyWords; ++j) {
        auto *box = new QCheckBox(m_contents.keyWords[std::size_t(j)], keyBox);
        box->setObjectName(id(kFirstKeyWordId + j));
        // Four key words per row; for example, key word 5 goes to row 1, column 1.
        keys->addWidget(box, j / 4, j % 4);
        m_keyWords[std::size_t(j)] = box;
    }
    layout->addWidget(keyBox);

    QGroupBox *summaryBox = makeBox(Group::Summary, 1147, caption(m_contents.summaryCaption));
    auto *sentences = new QGridLayout(summaryBox);
    // Lets the sentence column take all the width left beside the radio buttons.
    sentences->setColumnStretch(1, 1);
    for (int i = 0; i < kSummaries; ++i) {
        // The radio button has no text of its own. The wrapping label beside it shows the
        // sentence, and the accessible name gives the button that same sentence.
        auto *b = new QRadioButton(summaryBox);
        b->setObjectName(id(kSummaryIds[std::size_t(i)]));
        b->setAccessibleName(m_contents.summaries[std::size_t(i)]);
        m_groups[std::size_t(Group::Summary)]->addButton(b, i);
        auto *sentence = new QLabel(m_contents.summaries[std::size_t(i)], summaryBox);
        sentence->setObjectName(id(kSentenceIds[std::size_t(i)]));
        sentence->setWordWrap(true);
        // Links the label to its radio button, so the label's shortcut moves focus to that button.
        sentence->setBuddy(b);
        sentences->addWidget(b, i, 0, Qt::AlignTop);
        sentences->addWidget(sentence, i, 1);
        m_summaries[std::size_t(i)] = b;
        m_sentences[std::size_t(i)] = sentence;
    }
    layout->addWidget(summaryBox);

    auto *buttons = new QHBoxLayout;
    m_help = new QPushButton(odra::texts::kHelp.toString(), this);
    m_help->setObjectName(QStringLiteral("998"));
    // Kept off auto-default so Enter goes to validate even while help has focus.
    m_help->setAutoDefault(false);
    m_validate = new QPushButton(texts::kSeriesFValidate.toString(), this);
    m_validate->setObjectName(QStringLiteral("1099"));
    m_validate->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(m_help);
    buttons->addWidget(m_validate);
    layout->addLayout(buttons);
    layout->addStretch();

    connect(m_help, &QPushButton::clicked, this, [this] { help(); });
    connect(m_validate, &QPushButton::clicked, this, [this] { validate(); });
}

Ques_Serie_F::Ques_Serie_F(Card &card, bool formal, std::function<void()> validated, QWidget *parent)
    : Ques_Serie_F(card.contents(), parent)
{
    m_card = &card;
    m_formal = formal;
    m_after = std::move(validated);
    for (Group g : {Group::Support, Group::Title, Group::Summary}) {
        // idClicked is emitted only on clicks, not by setChecked, so refresh does not feed back
        // into the Card.
        connect(m_groups[std::size_t(g)], &QButtonGroup::idClicked, this, [this, g](int index) { m_card->choose(g, index); });
    }
    for (int j = 0; j < kKeyWords; ++j)
        connect(m_keyWords[std::size_t(j)], &QCheckBox::toggled, this, [this, j](bool on) { m_card->tick(j, on); });
    refresh();
}

Ques_Serie_F::Ques_Serie_F(const CardContents &contents, std::function<void()> close, QWidget *parent)
    : Ques_Serie_F(contents, parent)
{
    m_after = std::move(close);
    // The replay card has no help button.
    m_help->hide();
}

QRadioButton *Ques_Serie_F::radio(Group group, int index) const
{
    switch (group) {
    case Group::Support: return m_supports[std::size_t(index)];
    case Group::Title: return m_titles[std::size_t(index)];
    case Group::Summary: return m_summaries[std::size_t(index)];
    case Group::KeyWords: break;
    }
    // Key words are check boxes; this returns nullptr for them.
    return nullptr;
}

void Ques_Serie_F::refresh()
{
    // A replay card has no Card to copy from.
    if (!m_card)
        return;
    // Shows the pass about to be made; once every pass is made, it stays at kPasses.
    m_pass->setText(QString::number(std::min(m_card->passesMade() + 1, kPasses)));
    for (Group g : {Group::Support, Group::Title, Group::Summary}) {
        QButtonGroup *group = m_groups[std::size_t(g)];
        // An exclusive group cannot uncheck its last button: lift it meanwhile.
        group->setExclusive(false);
        for (QAbstractButton *b : group->buttons())
            b->setChecked(group->id(b) == m_card->chosen(g));
        group->setExclusive(true);
        // A frozen group is disabled as a whole.
        m_boxes[std::size_t(g)]->setEnabled(!m_card->frozen(g));
    }
    for (int j = 0; j < kKeyWords; ++j) {
        QCheckBox *box = m_keyWords[std::size_t(j)];
        // Without the blocker, toggled would call m_card->tick again for every box.
        const QSignalBlocker quiet(box);
        box->setChecked(m_card->ticked(j));
        box->setEnabled(!m_card->keyWordFrozen(j));
    }
    // The caption's two trailing spaces are dropped, so exactly one space separates it from the
    // counter.
    m_boxes[std::size_t(Group::KeyWords)]->setTitle(caption(m_contents.keyWordCaption).chopped(2) + QLatin1Char(' ') +
                                                    m_card->keyWordCounter());
    m_boxes[std::size_t(Group::KeyWords)]->setEnabled(!m_card->frozen(Group::KeyWords));
}

void Ques_Serie_F::focusFirstChoice()
{
    // Frozen groups are disabled: the first control the chain offers after
    // them, the validate button when all are.
    for (QWidget *w = m_supports[0]; w && w != m_validate; w = w->nextInFocusChain()) {
        // Skips controls outside the card, disabled ones, ones that take no focus, and help. The
        // walk stops at validate, which then gets the focus.
        if (isAncestorOf(w) && w->isEnabled() && w->focusPolicy() != Qt::NoFocus && w != m_help) {
            w->setFocus();
            return;
        }
    }
    m_validate->setFocus();
}

void Ques_Serie_F::showPass(const PassAnswers &answers, int pass)
{
    m_pass->setText(QString::number(pass));
    for (Group g : {Group::Support, Group::Title, Group::Summary}) {
        QButtonGroup *group = m_groups[std::size_t(g)];
        group->setExclusive(false);
        const int chosen = answers.chosen[std::size_t(g)];
        for (QAbstractButton *b : group->buttons()) {
            const int i = group->id(b);
            b->setChecked(i == chosen);
            // The answers become read-only: clicks pass through, and the buttons take no focus.
            b->setAttribute(Qt::WA_TransparentForMouseEvents);
            b->setFocusPolicy(Qt::NoFocus);
            // In the summary group, the sentence label is coloured rather than its text-less radio
            // button.
            QWidget *shown = g == Group::Summary ? static_cast<QWidget *>(m_sentences[std::size_t(i)]) : b;
            // Only the chosen answer is coloured, green if right and red if wrong; every other
            // choice is reset to white.
            mark(shown, i == chosen ? std::optional<bool>(i == m_contents.right(g)) : std::nullopt);
        }
        group->setExclusive(true);
    }
    int found = 0;
    for (int j = 0; j < kKeyWords; ++j) {
        QCheckBox *box = m_keyWords[std::size_t(j)];
        const bool ticked = answers.ticked[std::size_t(j)];
        const bool right = m_contents.rightKeyWords[std::size_t(j)];
        // Counts the right key words that were ticked; the title then shows how many right key
        // words are still missing.
        found += ticked && right ? 1 : 0;
        box->setChecked(ticked);
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->setFocusPolicy(Qt::NoFocus);
        mark(box, ticked ? std::optional<bool>(right) : std::nullopt);
    }
    m_boxes[std::size_t(Group::KeyWords)]->setTitle(caption(m_contents.keyWordCaption).chopped(2) +
                                                    QStringLiteral(" [%1]  ").arg(kRightKeyWords - found));
}

void Ques_Serie_F::mark(QWidget *choice, std::optional<bool> right)
{
    // Buttons fill with their Button colour, the sentences with Window.
    const QColor colour = right ? (*right ? kRightColour : kWrongColour) : QColor(Qt::white);
    QPalette p = choice->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Button, colour);
    choice->setPalette(p);
    choice->setAutoFillBackground(true);
    // The "verdict" property holds true or false for a marked choice and an invalid QVariant for
    // an unmarked one.
    choice->setProperty("verdict", right ? QVariant(*right) : QVariant());
}

void Ques_Serie_F::validate()
{
    if (!m_card) {
        if (m_after)
            m_after();
        return;
    }
    // Incomplete warns and keeps the card open. NoPassLeft does nothing. Validated refreshes the
    // frozen state before calling the callback.
    switch (m_card->validate()) {
    case Card::Outcome::Incomplete:
        env().prompts().inform(texts::kSeriesFCaption.toString(), texts::seriesFIncompleteCard(m_formal), Icon::Warning,
                               this);
        return;
    case Card::Outcome::NoPassLeft:
        return;
    case Card::Outcome::Validated:
        refresh();
        if (m_after)
            m_after();
        return;
    }
}

void Ques_Serie_F::help()
{
    // Indexed by the group's enum value through m_boxes, so the entries must follow the order of
    // Group.
    static constexpr std::array<int, kGroups> kHelp{texts::kSeriesFHelpSupport, texts::kSeriesFHelpTitle,
                                                    texts::kSeriesFHelpKeyWords, texts::kSeriesFHelpSummary};
    // The group the learner is in; the support when none.
    std::size_t group = 0;
    // Finds the box that contains the focused widget; without one, index 0 is used.
    for (std::size_t g = 0; g < kGroups; ++g) {
        if (m_boxes[g]->isAncestorOf(focusWidget()))
            group = g;
    }
    env().prompts().inform(texts::kSeriesFHelpCaption.toString(), texts::text(kHelp[group]), Icon::Information, this);
}

} // namespace odra::exo_f
