/*
 * Runs arithmetic texts through Evaluator::Eval and compares the number, the missing result or the
 * exception with what is expected.
 */
#include <gmock/gmock.h>

#include "framework/toolbox/Evaluator.h"

namespace mirvel {

namespace {

TEST(EvaluatorTest, Evaluates) {
    // EXPECT_EQ compares doubles exactly, so the expected numbers are ones that binary holds
    // exactly, such as 0.5 and 2.5. Powers group from the left: 2^3^2 is 8^2 = 64, where grouping
    // from the right would give 512.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"1+2*3", 7},
        {"(1+2)*3", 9},
        {"8/2/2", 2},
        {"2-3-4", -5},
        {"2^3^2", 64},
        {"2*7%4", 6},
        {"6.25^.5", 2.5},
        {"-3+2", -1},
        {"-(2+3)", -5},
        {"-7%3", -1},
        {"2*-3", -6},
        {"2^-1", 0.5},
        {"1--2", 3},
        {"--2", 2},
        {"5*0", 0},
        {"0^2", 0},
        {"(-2)^2", 4},
        {"10/0", 10},
        {"1 2", 12},
        {"1,000+1", 1001},
        {"3+", 3},
        {"3-", 3},
        {"+", 0},
        {"((1+2)", 3},
        {"1+2)", 3},
        {"abc", std::nullopt},
        {"  ", std::nullopt},
        {"(1)(2)", std::nullopt},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(Evaluator::Eval(text), value) << text;
}

TEST(EvaluatorTest, RaisesWhatItCannotRead) {
    for (const char* text : {".", "1.2.3", "!"})
        EXPECT_THROW(Evaluator::Eval(text), std::invalid_argument) << text;
}

} // namespace

} // namespace mirvel
