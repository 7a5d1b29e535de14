#include "shell/about_box.h"

#include "platform/texts.h"
#include "platform/widgets/window_placement.h"
#include "shell/build_info.h"
#include "shell/pictures.h"
#include "shell/shell_texts.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace odra {

ProgramVersion programVersion()
{
    // The revision comes from a string macro. When it is empty, the fixed Linux build text is
    // used; otherwise the revision fills the %1 of the revision text.
    const QString revision = QStringLiteral(ODRA_SOURCE_REVISION);
    return {
        texts::kMainCaption.toString(),
        QStringLiteral(ODRA_PRODUCT_VERSION),
        texts::kCopyrightNotice.toString(),
        revision.isEmpty() ? texts::kSpecialBuildLinux.toString()
                           : texts::kSpecialBuildRevision.toString().arg(revision),
    };
}

QString versionLine(const QString &productName, const QString &staticText, const QString &productVersion)
{
    // Example: ("N", "text", "") gives "text" alone, while ("N", "text", "V") gives "N text V".
    if (productName.isEmpty() || productVersion.isEmpty())
        return staticText;
    return QStringLiteral("%1 %2 %3").arg(productName, staticText, productVersion);
}

p1AboutDlg::p1AboutDlg(QWidget *parent, const ProgramVersion &version) : QDialog(parent)
{
    // Each control's object name is its numeric Id written as a string, so the version label can
    // be found as "26242".
    setObjectName(QString::number(kDialog));
    setWindowTitle(texts::kAboutTitle.toString());

    auto *icon = new QLabel(this);
    icon->setObjectName(QLatin1String(kIconName));
    icon->setPixmap(shell::programIcon().pixmap(64, 64));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto *versionText = new QLabel(texts::kAboutVersion.toString(), this);
    versionText->setObjectName(QString::number(kVersion));
    // The label's own text, set just above, serves as the static text that versionLine places
    // between the name and the version.
    versionText->setText(versionLine(version.productName, versionText->text(), version.productVersion));
    QFont bold = versionText->font();
    bold.setBold(true);
    // The version line is bold and 1.2 times the label's usual point size.
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    versionText->setFont(bold);

    auto *copyright = new QLabel(version.legalCopyright, this);
    copyright->setObjectName(QString::number(kCopyright));
    auto *build = new QLabel(version.specialBuild, this);
    build->setObjectName(QString::number(kSpecialBuild));
    // These labels can be selected with the mouse, so their text can be copied.
    for (QLabel *label : {versionText, copyright, build})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QString::number(kOk));
    // Being the default button, OK also answers the Enter key.
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *column = new QVBoxLayout;
    column->setSpacing(8);
    column->addWidget(versionText);
    column->addWidget(copyright);
    column->addWidget(build);
    auto *body = new QHBoxLayout;
    body->setSpacing(18);
    body->addWidget(icon);
    body->addLayout(column, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 14);
    layout->setSpacing(16);
    layout->addLayout(body);
    layout->addWidget(buttons);
    // The dialog is locked to the size the layout asks for once all its labels hold their text.
    setFixedSize(sizeHint());
}

void p1AboutDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // m_placed limits the placement to the first show, so a dialog the user has moved is not
    // placed again when shown later.
    if (m_placed)
        return;
    m_placed = true;
    // Centred over the main window; alone, in the working area.
    QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    // There is nothing to centre over when the dialog has no parent or its window is hidden.
    if (!owner || !owner->isVisible()) {
        centreInWorkingArea(this);
        return;
    }
    QRect place = frameGeometry();
    // Both rectangles are frame geometries, so the title bars are counted when the two windows are
    // centred on each other.
    place.moveCenter(owner->frameGeometry().center());
    move(place.topLeft());
}

} // namespace odra
