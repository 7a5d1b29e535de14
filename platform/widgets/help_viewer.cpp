#include "platform/widgets/help_viewer.h"

#include "platform/environment.h"
#include "platform/texts.h"
#include "platform/widgets/window_placement.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <optional>

namespace odra {

namespace {

// Pages, and what they refer to, are read through the program's file system,
// so a help folder copied with other letter case is still found.
class HelpBrowser final : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl &name) override
    {
        if (!name.isLocalFile())
            return QTextBrowser::loadResource(type, name);
        const std::optional<QByteArray> data = env().files().readAll(name.toLocalFile());
        return data ? QVariant(*data) : QVariant();
    }
};

// A help file is an HTML page. Anything else under the same name (say, a
// help file of another system copied into aides/) would show as garbage.
bool isHtmlPage(const std::optional<QByteArray> &data)
{
    if (!data)
        return false;
    const QByteArray head = data->left(4096).toLower();
    return head.contains("<html") || head.contains("<!doctype html");
}

QUrl pageUrl(const QString &path, const QString &anchor)
{
    QUrl url = QUrl::fromLocalFile(QFileInfo(env().files().resolve(path)).absoluteFilePath());
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    return url;
}

} // namespace

HelpViewer::HelpViewer(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("helpViewer"));
    setWindowTitle(texts::kHelpWindowTitle.toString());
    // Left open, it must not keep the program running after the main window.
    setAttribute(Qt::WA_QuitOnClose, false);

    m_back = new QPushButton(style()->standardIcon(QStyle::SP_ArrowBack), texts::kHelpBack.toString(), this);
    m_back->setObjectName(QStringLiteral("helpBack"));
    m_back->setShortcut(QKeySequence::Back);
    m_forward = new QPushButton(style()->standardIcon(QStyle::SP_ArrowForward), texts::kHelpForward.toString(), this);
    m_forward->setObjectName(QStringLiteral("helpForward"));
    m_forward->setShortcut(QKeySequence::Forward);
    m_contents = new QPushButton(style()->standardIcon(QStyle::SP_DirHomeIcon), texts::kHelpContents.toString(), this);
    m_contents->setObjectName(QStringLiteral("helpContents"));
    for (QPushButton *button : {m_back, m_forward, m_contents})
        button->setAutoDefault(false);

    m_browser = new HelpBrowser(this);
    m_browser->setObjectName(QStringLiteral("helpPage"));
    // Links are followed here: pages through the file system, anything else
    // (a web address) in the desktop's browser.
    m_browser->setOpenLinks(false);
    m_browser->setFrameShape(QFrame::NoFrame);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 6, 8, 6);
    buttons->addWidget(m_contents);
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);

    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_contents, &QPushButton::clicked, this, &HelpViewer::showContents);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpViewer::follow);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpViewer::pageChanged);
    connect(m_browser, &QTextBrowser::historyChanged, this, &HelpViewer::pageChanged);
    pageChanged();

    // Its usual size, smaller on a small screen.
    QSize size(760, 680);
    if (const QScreen *screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);
}

bool HelpViewer::open(const QString &path, const QString &anchor)
{
    if (!isHtmlPage(env().files().readAll(path))) {
        Message message;
        message.title = texts::kFileProblemTitle.toString();
        message.text = texts::kHelpFileMissing.toString() + path;
        message.icon = Icon::Warning;
        message.owner = isVisible() ? this : nullptr;
        env().prompts().show(message);
        return false;
    }
    m_browser->setSource(pageUrl(path, anchor), QTextDocument::HtmlResource);
    if (!m_placed) {
        m_placed = true;
        centreInWorkingArea(this);
    }
    show();
    raise();
    activateWindow();
    return true;
}

void HelpViewer::stayAbove()
{
    // Owned by the window it helps with, which the desktop then keeps it
    // above: the dialog open now (closing it closes its help, and the help
    // still takes clicks beside it), else the main frame.
    QWidget *owner = QApplication::activeModalWidget();
    if (!owner || owner == this)
        owner = mainFrameWindow();
    if (!owner || owner == this || owner == parentWidget() || owner->window() == this)
        return;
    setParent(owner, windowFlags() | Qt::Window);
    m_placed = false;
}

void HelpViewer::follow(const QUrl &link)
{
    const QUrl target = m_browser->source().resolved(link);
    if (target.isLocalFile())
        open(target.toLocalFile(), target.fragment());
    else
        QDesktopServices::openUrl(target);
}

void HelpViewer::showContents()
{
    const QUrl current = m_browser->source();
    if (current.isLocalFile())
        open(current.toLocalFile());
}

void HelpViewer::pageChanged()
{
    const QString title = m_browser->documentTitle().trimmed();
    setWindowTitle(title.isEmpty() ? texts::kHelpWindowTitle.toString() : title);
    m_back->setEnabled(m_browser->isBackwardAvailable());
    m_forward->setEnabled(m_browser->isForwardAvailable());
    m_contents->setEnabled(m_browser->source().isLocalFile());
}

HelpViewer *HelpViewer::shared()
{
    static QPointer<HelpViewer> viewer;
    if (!viewer) {
        viewer = new HelpViewer;
        viewer->setAttribute(Qt::WA_DeleteOnClose);
    }
    return viewer;
}

bool HelpViewer::showHelp(const QString &path, const QString &anchor)
{
    HelpViewer *viewer = shared();
    viewer->stayAbove();
    return viewer->open(path, anchor);
}

} // namespace odra
