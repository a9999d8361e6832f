#pragma once

#include "games/colorfill/model/rules/PathTool.h"
#include "games/colorfill/view/BoardView.h"
#include "lobby/play/PlayWindow.h"

namespace mirvel::colorfill {

// The play screen that both games share. It follows the finger, turns that into moves for the rules, redraws the
// board after each, and runs the reset and the win. A game adds its rules, its cells' look, its guide and its hints.
class PathWindow : public PlayWindow {
protected:
    // The folder holds the sounds "move" and "clear".
    explicit PathWindow(std::string soundFolder) : _soundFolder(std::move(soundFolder)) {}

    // A game's OnInit ends with this.
    void StartPlay(const BoardView::Layout& layout, UI::Common::UIBottomAreaFrame& bottomBar);

    virtual PathTool& rules() = 0;
    virtual void SetGridColor(const PointStruct& point) = 0;
    // Runs at the start and after every painted cell, hint and reset.
    virtual void CheckGuide() = 0;
    // Each time the finger is followed again: at the start and after a pause.
    virtual void OnCountdownStart() {}
    virtual void OnFingerActive() {}
    virtual void OnLevelCompletedHandle();
    virtual void TweenClearColorPoint(PointStruct& point);

    void OnShown() override;
    void OnClickReset() override;

    const BoardView& board() const { return *_board; }
    void DrawAllGridColor();
    // Redraws the board, moves the guide on and wins a level that is complete.
    void ShowProgress();
    void PlaySound(std::string_view sound) const;

private:
    enum class TouchState { TouchBegin, TouchEnd };

    void InitView(const BoardView::Layout& layout);
    void IgnoreTouchesFor(float seconds);
    void StartCountdown();
    void StopCountdown();

    void OnTouchBegin();
    void OnTouchEnd();
    void OnGridTouchBegin(int index);
    void OnGridTouchEnd();
    void UpdateTouchPos();
    void OnGridTouchOver(PointStruct& point, Vec2 fingerOffset);
    void StepBackTo(PointStruct& point);
    void CutBackTo(ColorType colour, int position);
    void OnCutBackEnd();

    std::string _soundFolder;
    std::optional<BoardView> _board;
    Tween _clearColorTweener;
    TouchState _touchState = TouchState::TouchEnd;
    bool _isUndidInCurrTouch = false;
};

} // namespace mirvel::colorfill
