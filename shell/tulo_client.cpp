#include "shell/tulo_client.h"

#include "platform/environment.h"
#include "platform/help.h"
#include "platform/paths.h"
#include "platform/texts.h"
#include "platform/widgets/fonts.h"
#include "results_store/resultat.h"
#include "roster/dialogs/enrolment.h"
#include "roster/dialogs/nom_suppression.h"
#include "roster/dialogs/suivi_inscrit.h"
#include "roster/dialogs/visualisation_inscrit.h"
#include "roster/gestion.h"
#include "shell/commands.h"
#include "shell/help_commands.h"
#include "shell/maintenance/maintenance_commands.h"
#include "shell/pictures.h"
#include "shell/shell_texts.h"
#include "shell/training/series_entry_points.h"
#include "shell/training/work_area_services.h"
#include "welcome/accueil.h"

#include <QDir>
#include <QApplication>
#include <QPainter>

namespace odra {

namespace {

// The drive the deletion dialog is given; it only keeps it.
constexpr int kCurrentDrive = 0;

// The help menu, apart from the series slide shows (a range).
constexpr int kHelpCommands[] = {
    command::kMakerPresentation, command::kForum,       command::kWebPages,
    command::kManagementHelp,    command::kTrainingHelp, command::kFreeChoiceHelp,
    command::kHistoryHelp,       command::kCredits,      command::kSeriesTAdultHelp,
    command::kReadingHelp,       command::kHelpingHelp,  command::kHelpOnHelp,
};

} // namespace

TTulo_Client::TTulo_Client(QWidget *parent)
    : QWidget(parent), m_trainingServices(std::make_unique<training::WorkAreaServices>(*this)),
      m_linkedSeries(std::make_unique<training::LinkedSeries>(this)),
      m_driver(std::make_unique<training::TrainingDriver>(*m_trainingServices, *m_linkedSeries))
{
    setObjectName(QStringLiteral("workArea"));
    installSilhouetteFont();
    m_background = QPixmap::fromImage(shell::backgroundPicture());
    installHandlers();
    env().setMainProgram(this);
}

TTulo_Client::~TTulo_Client()
{
    if (env().mainProgram() == this)
        env().setMainProgram(nullptr);
    // A run ending in the middle of a training must not leave the learner
    // marked busy; a replay or a free choice never set the flag, and clearing
    // it then could free a training running on another workstation.
    const training::Period &period = m_driver->period();
    if (period.learner >= 0 && period.busy)
        Resultat().Rentre_Travail(period.learner, false);
}

void TTulo_Client::on(int command, std::function<void()> action)
{
    m_handlers.insert(command, [action = std::move(action)](long, long) { action(); });
}

void TTulo_Client::installHandlers()
{
    using namespace command;
    installTrainingHandlers();
    on(kSlideShow, [this] { runSlideShow(); });
    on(kFollowUp, [this] { showFollowUp(); });
    on(kEnrol, [this] { enrol(); });
    on(kViewLearner, [this] { viewLearners(this); });
    on(kDeleteLearners, [this] { deleteLearners(); });
    on(kBackupSchedule, [this] { maintenance::runBackupCheck(window(), maintenance::BackupCheckMode::Menu); });
    on(kRepair, [this] { maintenance::runRepair(window()); });
    on(kQuit, [this] { quit(); });
    on(kExitBackup, [this] { maintenance::runBackupCheck(window(), maintenance::BackupCheckMode::Exit); });
    for (int help : kHelpCommands)
        on(help, [this, help] { openHelp(help); });
    for (int series = kSeriesAHelp; series <= kSeriesTHelp; ++series)
        on(series, [this, series] { openHelp(series); });
}

void TTulo_Client::installTrainingHandlers()
{
    using namespace command;
    on(kTraining, [this] { m_driver->training(); });
    on(kHistory, [this] { m_driver->history(); });
    on(kFreeChoice, [this] { m_driver->freeChoice(); });
    for (const training::SeriesInfo &s : training::kSeries) {
        const training::Series series = s.series;
        m_handlers.insert(s.launchMessage,
                          [this, series](long, long source) { m_driver->launch(series, source); });
        if (s.historyCommand != 0)
            on(s.historyCommand, [this, series] { m_driver->replay(series); });
    }
}

void TTulo_Client::setSeriesEntryPoints(training::SeriesEntryPoints *series)
{
    m_driver->setSeriesEntryPoints(series ? *series : *m_linkedSeries);
}

void TTulo_Client::setCommandHandler(int command, Handler handler)
{
    if (handler)
        m_handlers.insert(command, std::move(handler));
    else
        m_handlers.remove(command);
}

void TTulo_Client::runCommand(int command, long param1, long param2)
{
    // A copy: the handler may replace itself while it runs.
    const Handler handler = m_handlers.value(command);
    if (handler)
        handler(param1, param2);
}

void TTulo_Client::postCommand(int command, long param1, long param2)
{
    QMetaObject::invokeMethod(
        this, [this, command, param1, param2] { runCommand(command, param1, param2); }, Qt::QueuedConnection);
}

int TTulo_Client::addressForm(int learner)
{
    std::int32_t status = 0;
    Gestion roster(nullptr, status);
    bool formal = true;
    bool male = true;
    roster.Get_Genre(learner, formal, male);
    return (formal ? 0 : 2) + (male ? 0 : 1);
}

bool TTulo_Client::CanClose() const { return QApplication::activeModalWidget() == nullptr; }

int TTulo_Client::currentLearner() const { return m_driver->period().learner; }

void TTulo_Client::setCurrentLearner(int learner, int library, bool busy)
{
    training::Period &period = m_driver->period();
    period.learner = learner;
    period.library = library;
    period.busy = busy;
}

void TTulo_Client::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The window exists now: the rest of the start-up runs from the loop.
    if (!m_started) {
        m_started = true;
        postCommand(command::kFollowUp);
    }
}

void TTulo_Client::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!m_background.isNull())
        p.drawPixmap(backgroundOrigin(size(), m_background.size()), m_background);
}

void TTulo_Client::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The picture moves with the centre: everything is drawn again.
    update();
}

void TTulo_Client::showFollowUp()
{
    if (!m_followUp) {
        window()->setWindowTitle(texts::kMainCaption.toString());
        // The splash leaves before any window opens: it stays on top, and a
        // window beneath it would leave the program looking frozen.
        if (m_splashUp) {
            m_splashUp = false;
            Supprime_Splach(false);
        }
        if (m_firstDisplay) {
            Affichage_Premiers_Conseils();
            m_firstDisplay = false;
        }
        m_followUp = new Suivi_Inscrit(this, QString());
        emit followUpMade(m_followUp);
        repaint();
    }
    repaint();
    m_followUp->Affiche_Fenetre();
}

void TTulo_Client::enrol()
{
    if (enrolNewLearner(this) >= 0 && m_followUp)
        m_followUp->Suite_Initialisation();
}

void TTulo_Client::deleteLearners()
{
    {
        Nom_Suppression dialog(this, -1, kCurrentDrive, -1, false, false);
        dialog.exec();
    }
    if (m_followUp)
        m_followUp->Suite_Initialisation();
    update();
}

void TTulo_Client::quit()
{
    maintenance::runBackupCheck(window(), maintenance::BackupCheckMode::Exit);
    window()->close();
}

void TTulo_Client::runSlideShow()
{
    const QString path = env().files().resolve(paths::slideShow(QString::fromLatin1(shell::kMainSlideShow)));
    // A file that exists and cannot be shown is reported by the launcher,
    // naming what is missing on this computer.
    if (env().files().exists(path)) {
        env().launcher().openDocument(path);
        return;
    }
    Message message;
    message.title = texts::kSlideShowTitle.toString();
    message.text = texts::kSlideShowMissing.toString().arg(QDir::toNativeSeparators(path));
    message.buttons = Button::Ok;
    message.owner = this;
    env().prompts().show(message);
}

void TTulo_Client::openHelp(int command)
{
    // Failures are not reported here: the help viewer names a missing help
    // file itself, and the slide shows of this menu are extras.
    const std::optional<shell::HelpAction> action = shell::helpAction(command);
    if (!action)
        return;
    Launcher &launcher = env().launcher();
    switch (action->kind) {
    case shell::HelpAction::Kind::HelpFile:
        showHelp(action->target, action->topic);
        break;
    case shell::HelpAction::Kind::SlideShow:
        launcher.openDocument(env().files().resolve(paths::slideShow(action->target)));
        break;
    case shell::HelpAction::Kind::WebPage:
        launcher.openWebPage(action->target);
        break;
    case shell::HelpAction::Kind::Nothing:
        break;
    }
}

} // namespace odra
