/*
 * Answers message boxes and save-file questions for tests: each request is recorded first, then
 * answered from its queue, or by the fallback rules when the queue is empty.
 */
#include "platform/testing/scripted_prompts.h"

namespace odra::testing {

Button ScriptedPrompts::show(const Message &message)
{
    m_shown.append(message);
    // The message is already in m_shown when the hook runs, so the hook can see it there.
    if (m_hook)
        m_hook(message);
    if (!m_answers.empty()) {
        const Button answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    // Fallback order: a non-Ok fallback wins if the message offers that button, else Ok if
    // offered, else the fallback anyway; e.g. fallback Yes on an Ok-only message gives Ok.
    if (m_fallback != Button::Ok && message.buttons.testFlag(m_fallback))
        return m_fallback;
    if (message.buttons.testFlag(Button::Ok))
        return Button::Ok;
    return m_fallback;
}

std::optional<SaveFileChoice> ScriptedPrompts::askSaveFile(const SaveFileRequest &request)
{
    m_fileRequests.append(request);
    if (m_files.empty())
        return std::nullopt;
    SaveFileChoice choice = m_files.front();
    m_files.pop_front();
    return choice;
}

QStringList ScriptedPrompts::texts() const
{
    QStringList result;
    for (const Message &m : m_shown)
        result.append(m.text);
    return result;
}

} // namespace odra::testing
