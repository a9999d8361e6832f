#pragma once

#include <vector>

#include "engine/widgets/Text.h"
#include "teaser/play/FirstInstance.h"
#include "teaser/play/Space.h"

namespace mirvel::teaser {

// A number on a disc, which counting levels put beside what was tapped. Without a text it shows nothing.
class CountLabel : public widgets::Text {
public:
    // Adds a hidden one.
    static CountLabel& Create(SceneObject& panel, int number);

    void ShowAt(Vec2 world);

protected:
    void DrawBox(Canvas& canvas, const Rect& box) override;
};

// Shows one of the play scene's three panels at a time, and keeps their texts. The scene owns the widgets.
class UiControllers : public FirstInstance<UiControllers> {
public:
    ObjectRef _panelGamePlay;
    ObjectRef _panelTips;
    ObjectRef _panelCompleteLv;
    Weak<widgets::Text> txt_Level;
    Weak<widgets::Text> txt_Question; // Carries a QuestionManagers.
    Weak<widgets::Text> txt_Tips;
    std::vector<Weak<CountLabel>> _arrTextShowCountNum;

    void UI_OnGamePlay();
    void UI_OnShowTips();
    // Back to the level as it was: its labels, its question and the ads asked for stay as they are.
    void UI_OnCloseTips();
    void UI_OnCompleteLv();
    void HideTextShowCountNum();

    // Switching it off also sets the text upright and visible again.
    void CanDrag_TxtQuestion(bool can);
    // Makes a press on the question the right answer.
    void CheckClickUiRight(bool bo);
    Vec2 questionInWorld() const { return ToWorld(txt_Question->object().position()); }

private:
    void ShowOnly(const SceneObject* panel);
};

} // namespace mirvel::teaser
