/*
 * Checks that address codes below two read as formal, that each learner's own code is asked for,
 * and that a missing main program yields formal wording.
 */
#include "series/toolkit/address_form.h"

#include "platform/environment.h"
#include "platform/main_program.h"

#include <gtest/gtest.h>

#include <map>

namespace odra {
namespace {

class HouseholdAnswers : public MainProgram
{
public:
    std::map<int, int> codes; // learner -> address code
    // at() throws for a learner without a code, so the tests ask only for learners in the map.
    int addressForm(int learner) override { return codes.at(learner); }
    void postCommand(int, long, long) override {}
};

TEST(AddressForm, CodesBelowTwoAreFormalEachLearnerAskedForHimself)
{
    ScopedEnvironment scope;
    HouseholdAnswers program;
    // Learner 6 has code 3, so its answer depends on the code, not the learner number.
    program.codes = {{0, 0}, {1, 1}, {2, 2}, {6, 3}};
    env().setMainProgram(&program);

    EXPECT_TRUE(formalAddress(0));
    EXPECT_TRUE(formalAddress(1));
    EXPECT_FALSE(formalAddress(2));
    EXPECT_FALSE(formalAddress(6));
    EXPECT_EQ(byAddress(1, "Veux-tu", "Voulez-vous"), "Voulez-vous");
    EXPECT_EQ(byAddress(6, "Double-clique", "Double-cliquez"), "Double-clique");
}

TEST(AddressForm, FormalWhenNoMainProgramAnswers)
{
    ScopedEnvironment scope;
    env().setMainProgram(nullptr);
    EXPECT_TRUE(formalAddress(3));
}

} // namespace
} // namespace odra
