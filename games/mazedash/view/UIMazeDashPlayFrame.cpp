#include "games/mazedash/view/UIMazeDashPlayFrame.h"

namespace mirvel::UI::MazeDash {
namespace {

// As high as the screen has room for, in cells at full size. Only the editor's boards can be higher.
constexpr float TALLEST_BOARD = 6;

} // namespace

void UIMazeDashPlayFrame::SetBoard(int cellCount, int colCount) {
    lstMap->SetColumnCount(colCount);
    lstMap->SetNumItems(cellCount);
    lstMap->ResizeToFit();
    SetSize(lstMap->size());
    SetScale(std::min({1.0f, static_cast<float>(PLAYER_FRAME_SIZE) / colCount, TALLEST_BOARD * colCount / cellCount}));
}

} // namespace mirvel::UI::MazeDash
