/*
 * Shows a solving step in two stages on a board view of its own. ShowStage sets _executed and
 * refreshes the board, and RenderNode then picks the raw or the solved board and colours cells and
 * notes from the solution's chain. The execute button leads from the observation to the conclusion
 * and then closes; the previous-step button leads back. A hidden single also gets lines, drawn
 * once, and a naked single gets a marker that a routine moves round. The solution is only read
 * here.
 */
#include "games/sudoku/view/SudokuTipWindow.h"

#include "UI/Sudoku/AniNumTips.h"
#include "UI/Sudoku/SudokuLine.h"
#include "UI/Sudoku/SudokuTipWindow.h"
#include "framework/messaging/Message.h"
#include "games/sudoku/model/SudokuExplanation.h"
#include "games/sudoku/view/SudokuDefine.h"

namespace mirvel::sudoku {
namespace {

constexpr float MARKER_STEP_SECONDS = 2;

// The check test comes first, so a cell that is in both groups shows as "check".
std::string_view AreaPage(const SolutionChain& chain, const SudokuNode& node) {
    if (chain.IsInCheck(node.block, node.row, node.col))
        return "check";
    return chain.IsKeyArea(node.block, node.row, node.col) ? "layout" : "none";
}

std::string_view NodePage(const SolutionChain& chain, int index) {
    if (chain.IsExcludeNode(index))
        return "exclude";
    return chain.IsElicitNode(index) ? "elicit" : "none";
}

// The order sets the precedence: a note that is both excluded and key shows as "exclude", and
// "elicit" is left for notes that are neither.
std::string_view CandidatePage(const SolutionChain& chain, int index, int digit) {
    if (chain.IsExcludeCandidate(index, digit))
        return "exclude";
    if (chain.IsKeyCandidate(index, digit))
        return "key";
    return chain.IsElicitCandidate(index, digit) ? "elicit" : "none";
}

bool IsSeenAs(const ISolution& solution, SolutionType type) {
    return solution.isIntuition() && solution.solutionType() == type;
}

// Only the first entry counts: if its list is empty the result is nullopt, even when a later entry
// has digits.
std::optional<int> FirstDigit(const CandidateTable& table) {
    if (table.empty() || table.begin()->second.empty())
        return std::nullopt;
    return table.begin()->second[0];
}

// A legend's sample shows a digit of the step, so that it looks like the marks that it explains.
void ShowSampleDigit(Label& entry, std::optional<int> digit) {
    if (digit)
        entry.GetChild<Label>("sample")->SetTitle(std::to_string(*digit));
}

} // namespace

SudokuTipWindow::SudokuTipWindow(SolutionPtr solution) : _solution(std::move(solution)) {
    modal = true;
}

void SudokuTipWindow::Dispose() {
    if (IsDisposed())
        return;
    WindowExtend::Dispose();
    // The listener in SudokuWindow unpacks this with any_cast<int>, so the payload has to stay an
    // int.
    Message::Send(MsgType::SUDOKU_TIP_CLOSE, _solution->canElicitNum() ? _solution->chain().elicitIndex : NO_CELL);
}

void SudokuTipWindow::OnInit() {
    WindowExtend::OnInit();
    _uiPanel = content<UI::Sudoku::UISudokuTipWindow>();
    _uiPanel->lstNode->SetTouchable(false);
    _uiPanel->btnPreStep->onClick.Add({this, [this] { ShowStage(false); }});
    _uiPanel->btnExecute->onClick.Add({this, &SudokuTipWindow::OnExecuteClick});
    _uiPanel->txtName->SetText(_solution->solutionName());
    // The board view has to exist before the lines, the marker and ShowStage, which all go through
    // _board.
    _board.emplace(*_uiPanel->lstNode, SudokuBoardView::Renderer{this, &SudokuTipWindow::RenderNode});

    // Drawn here and not in ShowStage, so that going back and forth between the stages doesn't
    // pile up lines.
    if (IsSeenAs(*_solution, SolutionType::HIDDEN_SINGLE))
        DrawExcludeLine();
    if (_solution->canElicitNum())
        _board->AddMarker(_solution->chain().elicitIndex, "blue");
    ShowStage(false);
}

void SudokuTipWindow::OnExecuteClick() {
    // The button has two meanings: the first click shows the conclusion, the next one closes the
    // window.
    if (_executed)
        return Close();
    ShowStage(true);
    if (SudokuBoardView::Cell* filled = _board->cell(_solution->chain().elicitIndex))
        filled->tStart->Play();
}

void SudokuTipWindow::ShowStage(bool executed) {
    // Set before the refresh, because RenderNode and ShowText read it to choose their stage.
    _executed = executed;
    _board->Refresh();
    _uiPanel->btnPreStep->SetVisible(executed);
    _uiPanel->ctrlStep->SetSelectedPage(executed ? "conclusion" : "observation");
    ShowText();
    if (!executed && IsSeenAs(*_solution, SolutionType::NAKED_SINGLE))
        TipNodes();
}

void SudokuTipWindow::ShowText() {
    const auto [observation, conclusion] = Explain(*_solution);
    _uiPanel->txtTips->SetText(_executed ? conclusion : observation);
    // A step that gives a digit needs no legend; what follows is for steps that only change notes.
    if (_solution->canElicitNum())
        return;
    const SolutionChain& chain = _solution->chain();
    // Goes by the observation even while the conclusion shows, so the legend keeps its size across
    // both stages.
    _uiPanel->ctrlLegend->SetSelectedPage(observation.empty() ? "long" : "short");
    _uiPanel->ctrlLinks->SetSelectedPage(chain.dicKeyCandidate.empty() ? "without" : "with");

    // The list wins over the table: with 3 and 7 in lstElicitCandidate the sample shows 3, and
    // dicElicitCandidate isn't looked at.
    const std::optional<int> pattern =
        chain.lstElicitCandidate.empty() ? FirstDigit(chain.dicElicitCandidate) : chain.lstElicitCandidate[0];
    // Both the short and the long legend are filled, whichever page is selected. An entry without
    // a digit keeps the title it has.
    for (const auto& [entry, digit] : {std::pair{_uiPanel->shortPattern, pattern},
                                       {_uiPanel->longPattern, pattern},
                                       {_uiPanel->shortLink, FirstDigit(chain.dicKeyCandidate)},
                                       {_uiPanel->longLink, FirstDigit(chain.dicKeyCandidate)},
                                       {_uiPanel->shortRemove, FirstDigit(chain.dicExcludeCandidate)},
                                       {_uiPanel->longRemove, FirstDigit(chain.dicExcludeCandidate)}})
        ShowSampleDigit(*entry, digit);
}

void SudokuTipWindow::RenderNode(int index, SudokuBoardView::Cell& cell) const {
    const Sudoku& board = _executed ? _solution->solvedSudoku() : _solution->rawSudoku();
    const SolutionChain& chain = _solution->chain();
    cell.ShowNode(board, index);
    cell.ctrlRelate->SetSelectedPage(AreaPage(chain, board.GetNode(index)));
    cell.ctrlTips->SetSelectedPage(NodePage(chain, index));
    for (const int digit : board.GetCandidates(index))
        cell.candidate(digit).ctrlTip->SetSelectedPage(CandidatePage(chain, index, digit));
    // Only an empty cell in the conclusion can have lost notes worth showing; in a filled one they
    // would lie over the digit.
    if (!_executed || !board.GetNode(index).IsEmpty())
        return;
    // The conclusion still shows, struck out, the notes that the step took away.
    for (const int digit : _solution->rawSudoku().GetCandidates(index)) {
        // With raw notes 2, 5 and 8, an excluded 5 and solved notes 2 and 8, only 5 is brought
        // back. Returning to the observation gives it its normal page again, since the raw board
        // still holds it.
        if (chain.IsExcludeCandidate(index, digit) && !board.HasCandidate(index, digit)) {
            cell.candidate(digit).SetVisible(true);
            cell.candidate(digit).ctrlTip->SetSelectedPage("removed");
        }
    }
}

// Counts through the eight digits that the cell cannot take, pointing at a cell that holds each.
void SudokuTipWindow::TipNodes() {
    const SolutionChain& chain = _solution->chain();
    std::map<int, int> cellOfDigit;
    for (const int index : Sudoku::GetRelationNodes(chain.elicitIndex)) {
        const SudokuNode& node = _solution->rawSudoku().GetNode(index);
        if (!node.IsEmpty() && node.num != chain.elicitNum)
            cellOfDigit.try_emplace(node.num, index);
    }
    // Made once and reused each time the observation comes back.
    if (!_numTips)
        _numTips = _board->AddMarker(chain.elicitIndex, "red");
    // Without this, the old and the new routine would both move the same marker.
    StopRoutine(_markerCycle);
    _markerCycle = StartRoutine(this, CycleMarker(std::move(cellOfDigit)));
}

// The map is taken by value because the routine goes on after TipNodes has returned; a reference
// would dangle at the first resume.
Routine SudokuTipWindow::CycleMarker(std::map<int, int> cellOfDigit) {
    // An empty map must end the routine, for the outer loop would otherwise spin without ever
    // reaching the wait. With eight digits one round takes 16 seconds.
    while (!cellOfDigit.empty()) {
        for (const auto& [digit, index] : cellOfDigit) {
            _numTips->SetPosition(_board->GetNodePos(index));
            co_await RealSeconds(MARKER_STEP_SECONDS);
        }
    }
}

// From the centre of each digit that rules a cell out to the centre of that cell.
void SudokuTipWindow::DrawExcludeLine() {
    // A line added at the list's own index comes before it in the child order, and so lies under
    // the digits.
    const int beneathDigits = _uiPanel->GetChildIndex(_uiPanel->lstNode);
    for (const auto& [excluded, reasons] : _solution->chain().dicExcludeIndex) {
        for (const int reason : reasons) {
            const Vec2 from = _board->GetNodePos(reason);
            const Vec2 to = _board->GetNodePos(excluded);
            auto* line = _uiPanel->AddChild(UI::Sudoku::UISudokuLine::CreateInstance(), beneathDigits);
            line->name = fmt::format("line{}to{}", reason, excluded);
            // Half an edge moves the start to the centre of the cell. Both ends would shift alike,
            // so length and angle can use the plain positions.
            line->SetPosition(from + Vec2(SudokuDefine::NODE_EDGE / 2.0f));
            line->SetHeight(glm::distance(from, to));
            // For a target straight to the right, from (0, 0) to (100, 0), this is atan2(-100, 0),
            // or -90 degrees; for one straight below it is 0.
            line->SetRotation(Degrees(std::atan2(from.x - to.x, to.y - from.y))); // Unturned, it hangs down.
        }
    }
}

} // namespace mirvel::sudoku
