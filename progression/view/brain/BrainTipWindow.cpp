/*
 * Builds one line of text per brain type, naming the games that train it, and fits the window to
 * the result. The text must be set before its height is read, and centring comes last because it
 * depends on the final height.
 */
#include "progression/view/brain/BrainTipWindow.h"

#include "UI/Brain/BrainTipFrame.h"
#include "lobby/flow/LobbyUtils.h"
#include "lobby/model/LobbyModel.h"
#include "progression/model/brain/BrainModel.h"

namespace mirvel {
namespace {

constexpr float MARGIN_BELOW_TEXT = 48;

std::string LineOf(BrainType type) {
    const LobbyModel& lobby = LobbyModel::inst();
    std::vector<std::string> names;
    for (GameName game : lobby.arrGameShowOrder()) {
        if (!LobbyUtils::IsExtendGame(game) && lobby.GetGameBrief(game).brainType == type)
            names.push_back(LobbyUtils::GetGameName(game));
    }
    // A type without matching games still gets its line, with nothing after the colon.
    return fmt::format("{}: {}", BrainModel::GetBrainTypeDesc(type), fmt::join(names, ", "));
}

} // namespace

void BrainTipWindow::OnInit() {
    WindowExtend::OnInit();
    std::vector<std::string> lines;
    std::ranges::transform(BrainModel::arrBrainType, std::back_inserter(lines), LineOf);
    TextField* txtBrainGames = content<UI::Brain::UIBrainTipFrame>()->txtBrainGames;
    txtBrainGames->SetText(fmt::to_string(fmt::join(lines, "\n")));
    SetHeight(txtBrainGames->box().bottom() + MARGIN_BELOW_TEXT);
    CenterOnRoot();
}

} // namespace mirvel
