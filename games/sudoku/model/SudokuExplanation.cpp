/*
 * Words a solver step as an observation and a conclusion. Explain picks a builder by the kind of
 * technique, and the builder fills text templates from the step's chain. Cells and digits that the
 * step rests on are stressed in one colour, and the cells that lose notes outside the pattern get
 * another. Pattern gathers the pieces that the eliminating steps share.
 */
#include "games/sudoku/model/SudokuExplanation.h"

#include "engine/core/Format.h"
#include "framework/text/GameText.h"

namespace mirvel::sudoku {
namespace {

using Names = std::vector<std::string>;

std::string Listed(const Names& names) {
    // The separator is looked up as a text as well, so it can differ by language.
    return fmt::format("{}", fmt::join(names, GameText::_("、")));
}

std::string Stressed(const std::string& text) {
    return fmt::format("[color=link]{}[/color]", text);
}

// In the colour of the notes that go.
std::string Alarming(const std::string& text) {
    return fmt::format("[color=alert]{}[/color]", text);
}

std::string GetNodeName(int index) {
    return fmt::format("R{}C{}", SudokuTool::GetNodeRow(index), SudokuTool::GetNodeCol(index));
}

// The kinds of house, not their numbers.
std::string GetAreaName(bool block, bool row, bool col) {
    // The kinds are listed as row, column, block, although block is the first parameter. With no
    // flag set the result is an empty text.
    Names kinds;
    if (row)
        kinds.push_back(GameText::SUDOKU_11());
    if (col)
        kinds.push_back(GameText::SUDOKU_12());
    if (block)
        kinds.push_back(GameText::SUDOKU_13());
    return Listed(kinds);
}

std::string CheckArea(const SolutionChain& chain) {
    // A check field above 0 names a house of that kind; 0 means that the kind plays no part.
    return GetAreaName(chain.checkBlock > 0, chain.checkRow > 0, chain.checkCol > 0);
}

std::string KeyArea(const SolutionChain& chain) {
    // The key houses come as lists, so here an empty list means that the kind plays no part.
    return GetAreaName(!chain.lstKeyBlock.empty(), !chain.lstKeyRow.empty(), !chain.lstKeyCol.empty());
}

Names CellNames(const CandidateTable& table) {
    Names names;
    for (const auto& [cell, digits] : table)
        names.push_back(GetNodeName(cell));
    return names;
}

// The words that the texts of all eliminating steps are made of.
struct Pattern {
    explicit Pattern(const SolutionChain& chain)
        : cells(Stressed(Listed(CellNames(chain.dicElicitCandidate)))),
          count(chain.dicElicitCandidate.size()),
          area(CheckArea(chain)),
          keyArea(KeyArea(chain)) {
        Names names;
        for (const int digit : chain.lstElicitCandidate)
            names.push_back(std::to_string(digit));
        digits = Stressed(Listed(names));
    }

    // The builders for locked candidates and subsets unpack these members by position. Four of the
    // five are strings, so a changed order would still compile and mix up the texts.
    std::string cells;
    // The number of cells in the pattern, not of its digits.
    size_t count;
    std::string area;
    std::string keyArea;
    std::string digits;
};

SudokuExplanation ExplainSingle(const SolutionChain& chain, const std::string& observation) {
    // The kinds of single differ only in their observation, which the caller passes in. Each such
    // template takes the cell, the houses and the digit, in this order.
    const std::string cell = Stressed(GetNodeName(chain.elicitIndex));
    const std::string digit = Stressed(std::to_string(chain.elicitNum));
    return {Format(observation, cell, CheckArea(chain), digit), Format(GameText::SUDOKU_14(), cell, digit)};
}

SudokuExplanation ExplainLockedCandidates(const SolutionChain& chain) {
    const auto [cells, count, area, keyArea, digits] = Pattern(chain);
    const std::string losers = Alarming(Listed(CellNames(chain.dicExcludeCandidate)));
    // Area and count are passed twice because the template mentions them twice; the order of the
    // arguments must follow the text.
    return {Format(GameText::SUDOKU_21(), cells, area, digits, area, count, losers, count, keyArea),
            Format(GameText::SUDOKU_20(), keyArea, losers, digits)};
}

// A subset can cost its own cells their other notes, and cells outside it the subset's digits.
SudokuExplanation ExplainSubset(const SolutionChain& chain) {
    const auto [cells, count, area, keyArea, digits] = Pattern(chain);
    Names outside;
    for (const auto& [cell, removed] : chain.dicExcludeCandidate) {
        // The exclusions can include the subset's own cells, and these must not be named among the
        // outside losers.
        if (!chain.dicElicitCandidate.Contains(cell))
            outside.push_back(GetNodeName(cell));
    }
    const std::string observation = Format(GameText::SUDOKU_26(), cells, area, digits, area, count);
    // Only the subset's own cells lose notes, so the observation does without its second half.
    if (outside.empty())
        return {observation, Format(GameText::SUDOKU_23(), cells)};

    const std::string losers = Alarming(Listed(outside));
    // When 5 cells lose notes and 3 of them are outside, 3 < 5 shows that the subset's own cells
    // lose some too. With 3 of 3, only the outside is mentioned.
    const bool alsoInside = outside.size() < chain.dicExcludeCandidate.size();
    return {observation + Format(GameText::SUDOKU_27(), losers, count, keyArea),
            alsoInside ? Format(GameText::SUDOKU_25(), cells, keyArea, losers, digits)
                       : Format(GameText::SUDOKU_24(), keyArea, losers, digits)};
}

// Takes the whole solution rather than its chain, because the observation also names the
// technique.
SudokuExplanation ExplainRectangle(const ISolution& solution) {
    const Pattern pattern(solution.chain());
    return {Format(GameText::SUDOKU_28(), pattern.cells, pattern.digits, solution.solutionName()),
            GameText::SUDOKU_29()};
}

} // namespace

SudokuExplanation Explain(const ISolution& solution) {
    const SolutionChain& chain = solution.chain();
    switch (solution.solutionType()) {
        case SolutionType::FULL_HOUSE:
            return ExplainSingle(chain, GameText::SUDOKU_15());
        case SolutionType::NAKED_SINGLE:
            // Naked and hidden singles have two observations each, chosen by whether the step
            // counts as intuition.
            return ExplainSingle(chain, solution.isIntuition() ? GameText::SUDOKU_18() : GameText::SUDOKU_19());
        case SolutionType::HIDDEN_SINGLE:
            return ExplainSingle(chain, solution.isIntuition() ? GameText::SUDOKU_16() : GameText::SUDOKU_17());
        case SolutionType::LOCKED_CANDIDATES:
            return ExplainLockedCandidates(chain);
        case SolutionType::SUBSETS:
            return ExplainSubset(chain);
        case SolutionType::UNIQUE:
            return ExplainRectangle(solution);
        default:
            return {};
    }
}

} // namespace mirvel::sudoku
