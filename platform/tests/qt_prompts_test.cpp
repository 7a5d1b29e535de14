/*
 * Drives QtPrompts::show against a real QMessageBox. Each test queues a zero-delay timer that
 * finds the box once it is up, checks it, answers it, and then compares the Button that show
 * returned. The checks cover the title, a text whose stored "\r\n" becomes "\n", the icon, the
 * button set and default button, and a YesToAll button with its own caption. They also cover the
 * title given to an untitled box, a rejected box reporting Cancel, and standard buttons in French.
 */
#include "platform/widgets/french.h"
#include "platform/widgets/qt_prompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace odra {
namespace {

// Runs `answer` on the message box once it is up, then returns what the
// prompt reported.
Button showAndAnswer(const Message &message, const std::function<void(QMessageBox *)> &answer)
{
    // A zero-delay timer fires only once an event loop runs, here the box's own modal loop inside
    // show, and by then the box is the active modal widget. Capturing by reference holds because
    // show does not return before the box is answered.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        answer(box);
    });
    return QtPrompts().show(message);
}

TEST(QtPrompts, ShowsTheStoredTextWithPlainLineBreaksAndReportsTheButton)
{
    Message m;
    m.title = QStringLiteral("Pb de fichiers");
    // The stored "\r\n" must appear in the box as a single "\n".
    m.text = QStringLiteral("Première ligne\r\nseconde");
    m.icon = Icon::Stop;
    m.buttons = Button::Retry | Button::Cancel;
    m.defaultButton = Button::Retry;

    const Button answer = showAndAnswer(m, [](QMessageBox *box) {
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Pb de fichiers"));
        EXPECT_EQ(box->text(), QStringLiteral("Première ligne\nseconde"));
        // Icon::Stop is expected to show as QMessageBox::Critical.
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->buttons().size(), 2);
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Retry));
        box->button(QMessageBox::Cancel)->click();
    });
    EXPECT_EQ(answer, Button::Cancel);
}

TEST(QtPrompts, OffersACaptionedYesToAllBesideYes)
{
    Message m;
    m.text = QStringLiteral("Supprimer\u00A0?");
    m.buttons = Button::Yes | Button::YesToAll | Button::No | Button::Cancel;
    m.yesToAllCaption = QStringLiteral("&Tous");

    const Button answer = showAndAnswer(m, [](QMessageBox *box) {
        // Four buttons: YesToAll appears as a button of its own beside Yes, not in place of it.
        ASSERT_EQ(box->buttons().size(), 4);
        QAbstractButton *all = nullptr;
        // The YesToAll button is found by the caption given in yesToAllCaption, ampersand
        // included.
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == QStringLiteral("&Tous"))
                all = b;
        }
        ASSERT_NE(all, nullptr);
        all->click();
    });
    EXPECT_EQ(answer, Button::YesToAll);
}

TEST(QtPrompts, AnUntitledBoxIsTitledWithTheProgramsName)
{
    Message m;
    m.text = QStringLiteral("Réparation réussie\u00A0!");
    m.buttons = Button::Ok;
    QString title;
    showAndAnswer(m, [&](QMessageBox *box) {
        title = box->windowTitle();
        box->accept();
    });
    EXPECT_EQ(title, QStringLiteral("ODRA pour la famille")); // not the executable's name
}

TEST(QtPrompts, ClosingTheBoxCountsAsCancel)
{
    Message m;
    m.text = QStringLiteral("?");
    m.buttons = Button::Retry | Button::Cancel;
    // Rejecting the box without pressing any button must still report Cancel.
    EXPECT_EQ(showAndAnswer(m, [](QMessageBox *box) { box->reject(); }), Button::Cancel);
}

TEST(QtPrompts, StandardButtonsSpeakFrench)
{
    // Installed on the running application before the box is shown; Cancel is expected with no
    // mnemonic, Yes and No with one.
    ASSERT_TRUE(installFrenchTranslation(*QApplication::instance()));
    Message m;
    m.text = QStringLiteral("?");
    m.buttons = Button::Retry | Button::Cancel | Button::Yes | Button::No;
    showAndAnswer(m, [](QMessageBox *box) {
        EXPECT_EQ(box->button(QMessageBox::Cancel)->text(), QStringLiteral("Annuler"));
        EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QStringLiteral("&Oui"));
        EXPECT_EQ(box->button(QMessageBox::No)->text(), QStringLiteral("&Non"));
        box->button(QMessageBox::Cancel)->click();
    });
}

} // namespace
} // namespace odra
