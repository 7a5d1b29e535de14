#pragma once
// Test double of the message boxes: records every message shown and answers
// from a script (or with a callback), never blocking.

#include "platform/prompts.h"

#include <QList>

#include <deque>
#include <functional>

namespace odra::testing {

class ScriptedPrompts final : public Prompts
{
public:
    Button show(const Message &message) override;

    std::optional<SaveFileChoice> askSaveFile(const SaveFileRequest &request) override;

    // Answers given in order; when the script is empty, the fallback answers.
    void script(std::initializer_list<Button> answers) { m_answers.insert(m_answers.end(), answers); }
    void setFallback(Button answer) { m_fallback = answer; }
    // Called for each message before it is answered (e.g. to release a lock).
    void onShow(std::function<void(const Message &)> hook) { m_hook = std::move(hook); }

    // Answers to file questions, in order; cancelled when none is left.
    void scriptSaveFile(SaveFileChoice choice) { m_files.push_back(std::move(choice)); }
    const QList<SaveFileRequest> &fileRequests() const { return m_fileRequests; }

    const QList<Message> &shown() const { return m_shown; }
    QStringList texts() const;
    void clear() { m_shown.clear(); }

private:
    QList<Message> m_shown;
    std::deque<Button> m_answers;
    QList<SaveFileRequest> m_fileRequests;
    std::deque<SaveFileChoice> m_files;
    Button m_fallback = Button::Ok;
    std::function<void(const Message &)> m_hook;
};

} // namespace odra::testing
