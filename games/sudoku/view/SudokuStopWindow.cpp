/*
 * Turns the continue button into a close, and leaves the telling of others to Dispose.
 */
#include "games/sudoku/view/SudokuStopWindow.h"

#include "UI/Sudoku/SudokuStopWindow.h"
#include "framework/messaging/Message.h"

namespace mirvel::sudoku {

void SudokuStopWindow::OnInit() {
    WindowExtend::OnInit();
    content<UI::Sudoku::UISudokuStopWindow>()->btnContinue->onClick.Add({this, [this] { Close(); }});
}

void SudokuStopWindow::Dispose() {
    // A second Dispose stops here, so SUDOKU_CONTINUE goes out once.
    if (IsDisposed())
        return;
    WindowExtend::Dispose();
    Message::Send(MsgType::SUDOKU_CONTINUE);
}

} // namespace mirvel::sudoku
