/*
 * Checks the words in which a solving step is explained, without running any search. A stub step
 * is handed a ready-made chain, Explain turns the step into an observation and a conclusion, and
 * both are compared as plain text once their bracketed tags are cut out. The chains come from two
 * builders, one for a placed digit and one for a pair that removes notes.
 */
#include <gtest/gtest.h>

#include <regex>

#include "games/sudoku/model/SudokuExplanation.h"
#include "tests/games/sudoku/Boards.h"

namespace mirvel::sudoku {
namespace {

// A step that is told what it has found.
class GivenStep : public ISolution {
public:
    GivenStep(SolutionType type, bool bySight, SolutionChain found)
        : ISolution(type, bySight), _found(std::move(found)) {
        // By now _found is set, and a virtual call made during this constructor body already
        // reaches the Find below, so Solve can pick up the given chain.
        Solve(Sudoku());
    }
    std::string solutionName() const override { return "Name"; }

private:
    Finding Find(const Sudoku&) override { return _found; }

    SolutionChain _found;
};

SolutionChain SevenInRow3() {
    SolutionChain chain;
    chain.elicitIndex = At(37);
    chain.elicitNum = 7;
    chain.checkRow = 3;
    return chain;
}

// 5 and 2 in two cells of block 1 that also share row 1.
SolutionChain PairThatThins(std::initializer_list<int> cells) {
    SolutionChain chain;
    chain.checkBlock = 1;
    chain.AddKeyBlock(1);
    chain.AddKeyRow(1);
    chain.AddElicitCandidate(DigitList{5, 2});
    // Column 2 goes in before column 1, and 5 before 2, because the texts must keep the order of
    // insertion and not sort.
    for (const int cell : {12, 11})
        chain.AddElicitCandidate(At(cell), DigitList{5, 2});
    // Only 5 is excluded, yet the conclusions name 5 and 2: the text takes its digits from the
    // pattern. An excluded cell that belongs to the pattern, such as 11, brings in the phrase
    // about its other candidates instead of being listed with the outside cells.
    for (const int cell : cells)
        chain.AddExcludeCandidate(At(cell), 5);
    return chain;
}

// Cuts from each [ to the next ], so "[x]7[/x]" becomes "7".
std::string Plain(const std::string& rich) {
    return std::regex_replace(rich, std::regex(R"(\[[^\]]*\])"), "");
}

// No language is loaded, so these are the source texts.
TEST(SudokuExplanation, EachKindOfStepHasItsWords) {
    using enum SolutionType;
    const std::string seven = "因此 R3C7 应该填入的数字是 7。";
    const std::string pair = "观察 R1C2、R1C1 所在的 宫，候选数 5、2 锁定了 宫 内的这2格。";
    const std::string pairAndOthers = pair + "而 R1C9、R1C5 刚好在这2格的关联 行、宫 。";
    const struct {
        GivenStep step;
        std::string observation;
        std::string conclusion;
    } cases[] = {
        {{FULL_HOUSE, false, SevenInRow3()}, "观察 R3C7 所在的 行,发现尚未填入的数字是 7。", seven},
        {{NAKED_SINGLE, true, SevenInRow3()}, "观察 R3C7 所在的 行,发现还可填入的数字只剩 7。", seven},
        {{NAKED_SINGLE, false, SevenInRow3()}, "观察 R3C7 所在的 行,发现此格只剩候选数 7。", seven},
        {{HIDDEN_SINGLE, true, SevenInRow3()}, "观察 R3C7 所在的 行,发现其他格的数字 7 都被排除了。", seven},
        {{HIDDEN_SINGLE, false, SevenInRow3()}, "观察 R3C7 所在的 行,发现只有此格拥有候选数 7。", seven},
        {{LOCKED_CANDIDATES, false, PairThatThins({19, 15})},
         pairAndOthers,
         "因此应该排除关联 行、宫 中 R1C9、R1C5 的候选数 5、2。"},
        {{SUBSETS, false, PairThatThins({11})}, pair, "因此应该排除 R1C2、R1C1 内的其他候选数。"},
        {{SUBSETS, false, PairThatThins({19, 15})},
         pairAndOthers,
         "因此应该排除 关联 行、宫 中 R1C9、R1C5 的候选数 5、2。"},
        {{SUBSETS, false, PairThatThins({19, 11, 15})},
         pairAndOthers,
         "因此应该排除 R1C2、R1C1 内的其他候选数 和 关联 行、宫 中 R1C9、R1C5 的候选数 5、2。"},
        {{UNIQUE, false, PairThatThins({19})},
         "观察 R1C2、R1C1 候选数 5、2 形成了 Name。",
         "因此应该排除红色标注的候选数。"},
        {{XY_WING, false, PairThatThins({19})}, "", ""},
    };
    for (const auto& [step, observation, conclusion] : cases) {
        EXPECT_EQ(Plain(Explain(step).observation), observation);
        EXPECT_EQ(Plain(Explain(step).conclusion), conclusion);
    }
}

} // namespace
} // namespace mirvel::sudoku
