/*
 * Builds a Yes/No question with No as the default, titled by the owner's window, and gives true
 * only when the answer is Yes.
 */
#include "platform/widgets/quit_question.h"

#include "platform/environment.h"
#include "platform/prompts.h"

#include <QWidget>

namespace odra {

namespace {

constexpr QStringView kProgramTitle = u"ODRA pour la famille";

} // namespace

bool confirmQuit(QWidget *owner, bool formal)
{
    Message question;
    // A null owner, or a window without a title, gives the program's title instead.
    const QString caption = owner ? owner->window()->windowTitle() : QString();
    question.title = caption.isEmpty() ? kProgramTitle.toString() : caption;
    question.text = (formal ? texts::kQuitExerciseFormal : texts::kQuitExerciseFamiliar).toString();
    question.icon = Icon::Question;
    question.buttons = Button::Yes | Button::No;
    question.defaultButton = Button::No;
    question.owner = owner;
    return env().prompts().show(question) == Button::Yes;
}

} // namespace odra
