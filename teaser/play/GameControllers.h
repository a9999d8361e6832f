#pragma once

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Text.h"
#include "teaser/play/FirstInstance.h"
#include "teaser/play/Space.h"

namespace mirvel::teaser {

// Runs one level: makes it from its template, picks what the player presses, and declares answers right or wrong.
// It owns the level, which is its child. The next level comes with a fresh scene and a fresh controller.
class GameControllers : public FirstInstance<GameControllers> {
public:
    // Set by the scene.
    std::vector<Template::Ref> _ArrLevel;
    Weak<widgets::Text> txtKey;
    Template::Ref _effectTouch; // Shown in the world.
    Template::Ref _effectRight; // These two are widgets.
    Template::Ref _effectWrong;

    int _level = 0; // From 0.
    ObjectRef _objectLevel;
    ObjectRef _curentObject;     // Picked by the last press, until TouchUp.
    bool _checkComplete = false; // Answered right; no further answer counts.
    bool _checkFalse = false;    // Answered wrong, until somebody takes note.
    bool _checkDone = false;     // A script has taken over: answer objects rest.
    bool _stopDrag = false;

    void InitLevel(int Lv);

    void TouchDown();
    // A release that has stayed near its press is a tap, and so an answer.
    void TouchUp(bool check, Vec2 pos);
    // What is in front under the last finger, or null.
    static SceneObject* ChooseObject();
    // The lowest sorting layer wins, then the highest order. A collider without a sprite ends the search.
    static BoxCollider* Raycast2DWithOrder(Vec2 origin, uint32_t layerMask);
    static bool IsMouseOverUi();

    void DragObject(SceneObject* obj) const;
    // By a pinch, or else by the wheel.
    static void ScaleControl(SceneObject& obj, float minSize, float maxSize);
    static void Scale(SceneObject& obj, float size, float minSize, float maxSize);
    // In screen sizes a second, since the last call; so one script asks, once a frame.
    float GetSpeedMouseDrag();

    // The verdict shows in the middle of the panel, whatever position is given.
    void EffectCheck(bool check, Vec2 pos = {0, 0}, bool toWorld = true);
    static void ButtonAnim();

    void Btn_Tips();
    void WatchVideosADS();
    // Stores the win and opens the next level.
    void Btn_OnPlay();
    // The next level in the same scene; nothing is stored.
    void Btn_OnPlay_Process();
    void Btn_Reload();
    void Btn_BackHome();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    int updateOrder() const override { return UpdateOrder::CONTROLLER; }

private:
    void GetKey();
    void EffectTouch();
    void ProcessCompleteLv();
    void Btn_Tips_Process();

    bool _checkCanDrag = false;
    Vec2 _tempPosMouse{0, 0}; // On the screen, at the last press that picked something.
    Vec2 _mOffset{0, 0};      // From the pointer to what it picked.
    Vec2 lastPos{0, 0};
};

} // namespace mirvel::teaser
