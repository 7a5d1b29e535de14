#pragma once
// The main program's answer to the address-form question, fixed for a test:
// 0 "vous" and a man or boy, 1 "vous" and a woman or girl, 2 "tu" and a boy,
// 3 "tu" and a girl.

#include "platform/main_program.h"

namespace odra::testing {

class FixedAddress final : public MainProgram
{
public:
    explicit FixedAddress(int code) : m_code(code) {}
    int addressForm(int) override { return m_code; }
    void postCommand(int, long, long) override {}

private:
    int m_code;
};

} // namespace odra::testing
