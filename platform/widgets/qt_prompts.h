#pragma once
// The real message boxes: Qt dialogs with the system's French texts.

#include "platform/prompts.h"

namespace odra {

class QtPrompts final : public Prompts
{
public:
    Button show(const Message &message) override;
    std::optional<SaveFileChoice> askSaveFile(const SaveFileRequest &request) override;
};

} // namespace odra
