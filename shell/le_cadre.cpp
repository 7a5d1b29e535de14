#include "shell/le_cadre.h"

#include "outside/fin_seance/fin_seance.h"
#include "platform/texts.h"
#include "shell/about_box.h"
#include "shell/commands.h"
#include "shell/pictures.h"
#include "shell/shell_texts.h"
#include "shell/tulo_client.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace odra {

namespace {

constexpr int kToolBarPointSize = 10;
constexpr int kFirstGap = 5;
constexpr int kGap = 20;
constexpr int kCopyrightChars = 50;

// The captions are UTF-16 literals, so their accented letters pass through unchanged.
QString caption(const char16_t *text) { return QString::fromUtf16(text); }

} // namespace

Le_Cadre::Le_Cadre(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("mainFrame"));
    // The work area first: it installs the font the rest may use.
    m_workArea = new TTulo_Client(this);
    setCentralWidget(m_workArea);
    setWindowTitle(texts::kMainCaptionAtStart.toString());
    setWindowIcon(shell::programIcon());
    // The tool bar stays: no menu to hide it.
    setContextMenuPolicy(Qt::NoContextMenu);
    buildMenu();
    buildToolBar();
    buildStatusBar();
}

QAction *Le_Cadre::addCommand(QWidget *menu, int command, const QString &caption)
{
    auto *action = new QAction(caption, this);
    action->setObjectName(QString::number(command));
    // The status tip is the text looked up for the command's id.
    action->setStatusTip(texts::text(command));
    // The command is captured by value, so each action forwards its own id.
    connect(action, &QAction::triggered, this, [this, command] { forward(command); });
    menu->addAction(action);
    // commandAction reads this hash. An id added twice would keep only the later action.
    m_actions.insert(command, action);
    return action;
}

void Le_Cadre::buildMenu()
{
    using namespace command;
    QMenuBar *bar = menuBar();
    // The menu bar is drawn inside the window rather than handed to the desktop's own menu bar.
    bar->setNativeMenuBar(false);

    QMenu *management = bar->addMenu(caption(u"&Gestion..."));
    management->setObjectName(QStringLiteral("menuGestion"));
    // The leading spaces are part of the caption and indent the management items.
    addCommand(management, kEnrol, caption(u"     Inscription"));
    management->addSeparator();
    addCommand(management, kViewLearner, caption(u"     Visualisation d'un inscrit"));
    management->addSeparator();
    addCommand(management, kDeleteLearners, caption(u"     Suppression d'inscrit(s)"));
    management->addSeparator();
    addCommand(management, kBackupSchedule, caption(u"     Gestion des sauvegardes automatiques"));
    management->addSeparator();
    addCommand(management, kRepair, caption(u"     Réparation"));

    QMenu *help = bar->addMenu(caption(u"&Aide"));
    help->setObjectName(QStringLiteral("menuAide"));
    addCommand(help, kMakerPresentation, caption(u"Présentation de l'KVB "));
    QMenu *contact = help->addMenu(caption(u"Contacter l'KVB"));
    addCommand(contact, kForum, caption(u"Forum sur ODRA"));
    addCommand(contact, kWebPages, caption(u"Pages &WEB..."));
    QMenu *program = help->addMenu(caption(u"Aide sur Odra..."));
    addCommand(program, kManagementHelp, caption(u"Gestion "));
    addCommand(program, kTrainingHelp, caption(u"Entraînement "));
    addCommand(program, kFreeChoiceHelp, caption(u"Exercice au choix "));
    addCommand(program, kHistoryHelp, caption(u"Historique "));
    // This adds series A to F (ids 23000 to 23005; for example, series 2 is 23002, shown as 'C').
    // Series T, at 23006, goes into its own submenu with the adult item.
    for (int series = 0; series < 6; ++series)
        addCommand(program, kSeriesAHelp + series, QStringLiteral("Aide sur la série %1").arg(QChar(u'A' + series)));
    QMenu *seriesT = program->addMenu(caption(u"Aide sur la série T"));
    addCommand(seriesT, kSeriesTHelp, caption(u"Aide sur la série T Jeunesse"));
    addCommand(seriesT, kSeriesTAdultHelp, caption(u"Aide sur la série T Adulte"));
    addCommand(program, kCredits, caption(u"Crédits..."));
    addCommand(help, kReadingHelp, caption(u"Aide sur l'acte de lecture..."));
    addCommand(help, kHelpingHelp, caption(u"Aide pour aider..."));
    addCommand(help, kHelpOnHelp, caption(u"Aide sur l'Aide"));
    addCommand(help, kAbout, caption(u"À  propos..."));

    // Quit is an action placed directly on the menu bar, not an item inside a menu.
    addCommand(bar, kQuit, caption(u"&Quitter"));
}

void Le_Cadre::buildToolBar()
{
    using namespace command;
    m_toolBar = addToolBar(texts::kMainCaption.toString());
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    // The tool bar can neither be moved nor torn off, and with the window's context menu turned
    // off it cannot be hidden either.
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    QFont font = m_toolBar->font();
    font.setPointSize(kToolBarPointSize);
    m_toolBar->setFont(font);
    m_toolBar->setIconSize(QSize(32, 32));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    // Spacer widgets of fixed width: 5 pixels before the first button and 20 pixels before each of
    // the others.
    const auto gap = [this](int width) {
        auto *space = new QWidget(m_toolBar);
        space->setObjectName(QStringLiteral("gap%1").arg(width));
        space->setFixedWidth(width);
        m_toolBar->addWidget(space);
    };
    const struct
    {
        int command;
        QStringView text;
        QKeyCombination accelerator;
    } buttons[] = {
        {kTraining, texts::kToolTraining, QKeyCombination(Qt::AltModifier, Qt::Key_E)},
        {kHistory, texts::kToolHistory, QKeyCombination(Qt::AltModifier, Qt::Key_H)},
        {kFreeChoice, texts::kToolFreeChoice, QKeyCombination(Qt::AltModifier, Qt::Key_C)},
        {kSlideShow, texts::kToolSlideShow, QKeyCombination()},
        {kFollowUp, texts::kToolFollowUp, QKeyCombination()},
    };
    bool first = true;
    for (const auto &button : buttons) {
        // The first pass takes the small gap, and every later pass takes the wide one.
        gap(first ? kFirstGap : kGap);
        first = false;
        QAction *action = addCommand(m_toolBar, button.command, button.text.toString());
        // The icon is the tool picture kept for the button's command id.
        action->setIcon(QIcon(shell::toolPicture(button.command)));
        // The slide-show and follow-up entries use QKeyCombination(), whose key is
        // Qt::Key_unknown, so they get no shortcut.
        if (button.accelerator.key() != Qt::Key_unknown) {
            action->setShortcut(QKeySequence(button.accelerator));
            // The keys work from the frame's own windows too (the follow-up
            // window is often the active one); a modal dialog still stops them.
            action->setShortcutContext(Qt::ApplicationShortcut);
        }
    }
}

void Le_Cadre::buildStatusBar()
{
    QStatusBar *status = statusBar();
    // The window has no size grip in its corner.
    status->setSizeGripEnabled(false);
    m_copyright = new QLabel(texts::kCopyrightNotice.toString(), status);
    m_copyright->setObjectName(QStringLiteral("copyright"));
    m_copyright->setAlignment(Qt::AlignCenter);
    m_copyright->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_copyright->setMinimumWidth(m_copyright->fontMetrics().averageCharWidth() * kCopyrightChars);
    // Centred: stretching room on both sides.
    status->addWidget(new QWidget(status), 1);
    status->addWidget(m_copyright);
    status->addWidget(new QWidget(status), 1);
}

void Le_Cadre::forward(int command)
{
    // Only the about command is handled by the frame. The repair goes through runCommand instead
    // of postCommand.
    if (command == command::kAbout)
        about();
    else if (command == command::kRepair)
        m_workArea->runCommand(command);
    else
        m_workArea->postCommand(command);
}

void Le_Cadre::about()
{
    // The dialog lives on the stack, and exec blocks until the user closes it.
    p1AboutDlg dialog(this);
    dialog.exec();
}

void Le_Cadre::closeEvent(QCloseEvent *event)
{
    // After one close has gone through, any later close event is accepted without asking the work
    // area again.
    if (m_closed) {
        event->accept();
        return;
    }
    // When the work area refuses, the event is ignored and the window stays open.
    if (!m_workArea->CanClose()) {
        event->ignore();
        return;
    }
    m_closed = true;
    Affiche_Fenetre_Fin(m_workArea, QString(), -1, 1);
    event->accept();
    // Emitted only on the one close that goes through, since m_closed turns away any later close
    // before this point.
    emit closed();
}

} // namespace odra
