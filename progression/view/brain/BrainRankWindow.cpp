/*
 * Fills a fixed number of rows from a simulated ranking, then animates the player's row from the
 * last position up to its rank. The climb moves rows on screen only: their order in
 * _lstBrainRankRender never changes, and the last entry stays the player's. The place numbers are
 * rewritten once the animation is over. OnInit must fetch _rank and _frmRenders before
 * InitRankList collects the rows, and ShowRankUpEffect needs all three.
 */
#include "progression/view/brain/BrainRankWindow.h"

#include "UI/Brain/BrainRankFrame.h"
#include "lobby/model/GameSltInfo.h"
#include "lobby/model/LobbyModel.h"
#include "progression/model/brain/NpcModel.h"

namespace mirvel {
namespace {

using UI::Brain::UIBrainRankRender;

constexpr int MEDAL_PLACES = 3;
constexpr int ROWS_SHOWN_ABOVE_SELF = 3;
constexpr float LIFT_SCALE = 1.2f;
constexpr float LIFT_SECONDS = 0.5f;
constexpr float HOVER_SECONDS = 0.5f;
constexpr float SECONDS_PER_PLACE = 0.05f;

void ShowPlace(UIBrainRankRender& row, int place) {
    // Page 0 is the look without a medal: place 3 selects page 3, place 4 selects page 0.
    row.ctrlRank->SetSelectedIndex(place <= MEDAL_PLACES ? place : 0);
    row.txtRank->SetText(std::to_string(place));
    row.txtRank2->SetText(std::to_string(place));
}

} // namespace

void BrainRankWindow::OnInit() {
    WindowExtend::OnInit();
    LobbyModel& lobby = LobbyModel::inst();
    _rank = BrainModel::inst().SimulateBrainRank(lobby, NpcModel::inst(), GameSltInfo::name);

    auto* frmBrainRank = content<UI::Brain::UIBrainRankFrame>();
    frmBrainRank->frame->SetTitle(BrainModel::GetBrainTypeDesc(lobby.GetGameBrief(GameSltInfo::name).brainType));
    _frmRenders = frmBrainRank->frmRenders;
    InitRankList();
    ShowRankUpEffect();
}

void BrainRankWindow::InitRankList() {
    for (int index = 0; index < BrainRank::ROWS; ++index) {
        auto* row = _frmRenders->GetChild<UIBrainRankRender>(fmt::format("frmRender{}", index));
        row->ctrlIsSelf->SetSelectedIndex(index == BrainRank::ROWS - 1);
        row->txtName->SetText(_rank.rows[index].name);
        row->txtBrain->SetText(std::to_string(_rank.rows[index].brain));
        ShowPlace(*row, index + 1);
        _lstBrainRankRender.push_back(row);
    }
    // Starts the view at the far end, where the player's row waits.
    _frmRenders->scrollPane()->ScrollTo(_frmRenders->scrollPane()->range());
}

void BrainRankWindow::ShowRankUpEffect() {
    UIBrainRankRender* self = _lstBrainRankRender.back();
    Sequence effect(this);
    effect.Append(self->TweenScale(Vec2(LIFT_SCALE), {.seconds = LIFT_SECONDS, .ease = Ease::QuadIn}));
    effect.AppendInterval(HOVER_SECONDS);
    AppendClimb(effect);
    effect.Append(self->TweenScale(Vec2(1), {.seconds = LIFT_SECONDS, .ease = Ease::BackIn}));
    effect.AppendCallback({this, &BrainRankWindow::UpdateRankList});
}

// The player's row rises, the rows it passes sink one place, and the view follows.
void BrainRankWindow::AppendClimb(Sequence& effect) {
    const auto& rows = _lstBrainRankRender;
    // selfRank counts from 1, row indices from 0.
    const int goal = _rank.selfRank - 1;
    const float pitch = rows[1]->y() - rows[0]->y();
    const float gap = pitch - rows[0]->height();
    // The time grows with the places climbed, so the speed is constant: 10 places take 0.5
    // seconds.
    const TweenOptions climb{.seconds = (BrainRank::ROWS - _rank.selfRank) * SECONDS_PER_PLACE, .ease = Ease::Linear};

    effect.Append(rows.back()->TweenY(rows[goal]->y(), climb));
    // With selfRank 3, goal is 2, and the rows from index 2 to the last but one sink by one pitch,
    // which frees the third slot. All targets are read while the sequence is being built, before a
    // row has moved.
    for (int index = goal; index < BrainRank::ROWS - 1; ++index)
        effect.Join(rows[index]->TweenY(rows[index]->y() + pitch, climb));
    ScrollPane* pane = _frmRenders->scrollPane();
    // Keeps up to three rows in view above the player: goal 5 puts row 2 at the top, goal 1 is
    // clamped to row 0. Rows above the goal do not move, so their positions stay valid.
    const float viewTop = rows[std::max(goal - ROWS_SHOWN_ABOVE_SELF, 0)]->y() - gap;
    effect.Join(Tween::To(
        this, [pane] { return pane->distance(); }, viewTop, climb, [pane](float top) { pane->ScrollTo(top); }));
}

void BrainRankWindow::UpdateRankList() {
    // With selfRank 3, index 2 now shows place 4, index 3 place 5, and so on; the last row then
    // takes place 3.
    for (int place = _rank.selfRank; place < BrainRank::ROWS; ++place)
        ShowPlace(*_lstBrainRankRender[place - 1], place + 1);
    ShowPlace(*_lstBrainRankRender.back(), _rank.selfRank);
}

} // namespace mirvel
