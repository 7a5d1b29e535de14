/*
 * Shows the end-of-series text in a green-framed dialog with one button. Clicking that button ends
 * the dialog with result 1.
 */
#include "series/d/window/end_d.h"

#include "platform/environment.h"
#include "platform/prompts.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/window_placement.h"
#include "series/d/d_texts.h"
#include "series/d/window/dialog_look.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace odra::exo_d {

using namespace look;

EndD::EndD(const QString &text, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("1299"));
    setWindowTitle(texts::kSeriesDCaption.toString());
    setWindowFlag(Qt::FramelessWindowHint);
    // 16 points, grown with the parent's screen up to 24.
    QLabel *label = textLabel(displayText(text).trimmed(), QStringLiteral("texte"), sansFont(pts(16, parent), true), this);
    label->setAlignment(Qt::AlignCenter);
    m_button = new QPushButton(texts::kSeriesDOk.toString(), this);
    m_button->setObjectName(QStringLiteral("1"));
    m_button->setDefault(true);
    m_button->setMinimumSize(120, 40);
    // done(1) makes exec return 1 directly rather than QDialog::Accepted.
    connect(m_button, &QPushButton::clicked, this, [this] { done(1); });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kFrame + 30, kFrame + 24, kFrame + 30, kFrame + 18);
    layout->setSpacing(18);
    layout->addWidget(label);
    layout->addWidget(m_button, 0, Qt::AlignHCenter);
    // Focus on the default button, so Enter closes the dialog.
    m_button->setFocus();
}

void EndD::paintEvent(QPaintEvent *) { paintFramed(this, QColor(0, 170, 0)); }

} // namespace odra::exo_d
