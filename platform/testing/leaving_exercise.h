#pragma once
// The two keys of every exercise window, checked while it runs: Enter
// presses the button that goes on, and "&Quitter" (or Alt+Q) asks before
// anything is thrown away.

#include "platform/testing/scripted_prompts.h"
#include "platform/widgets/quit_question.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace odra::testing {

// Enter, wherever the focus is, on a dialog whose default button is goOn.
inline void pressEnter(QDialog &dialog, QPushButton *goOn)
{
    ASSERT_NE(goOn, nullptr);
    EXPECT_TRUE(goOn->isDefault()) << goOn->objectName().toStdString() << " is not the default button";
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == &dialog ? focus : static_cast<QWidget *>(&dialog), Qt::Key_Return);
}

// The "&Quitter" button of a running dialog: "Non" keeps it open (also
// Escape does nothing), then Alt+Q and "Oui" close it. The dialog's result
// is for the caller to check (-5).
inline void quitAfterNoThenYes(QDialog &dialog, ScriptedPrompts &prompts, bool formal)
{
    QAbstractButton *quit = nullptr;
    for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>()) {
        if (button->text() == QStringLiteral("&Quitter") && button->isVisible())
            quit = button;
    }
    ASSERT_NE(quit, nullptr) << "no visible \"&Quitter\"";
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible()) << "Escape is no way out";
    const qsizetype before = prompts.shown().size();
    prompts.script({Button::No});
    quit->click();
    ASSERT_EQ(prompts.shown().size(), before + 1) << "no question before quitting";
    const Message &asked = prompts.shown().constLast();
    EXPECT_EQ(asked.text, (formal ? texts::kQuitExerciseFormal : texts::kQuitExerciseFamiliar).toString());
    EXPECT_EQ(asked.defaultButton, Button::No);
    EXPECT_TRUE(dialog.isVisible()) << "\"Non\" keeps the exercise";
    prompts.script({Button::Yes});
    dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Q, Qt::AltModifier);
    // The button's shortcut clicks it a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); })) << "Alt+Q and \"Oui\" leave";
}

} // namespace odra::testing
