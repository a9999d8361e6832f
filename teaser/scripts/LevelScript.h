#pragma once

#include <string_view>

#include "engine/loop/Time.h"
#include "engine/scene/SpriteRenderer.h"
#include "teaser/play/AnswerManagers.h"
#include "teaser/play/GameControllers.h"
#include "teaser/play/UiControllers.h"

namespace mirvel::teaser {

// The base of a level's rule. The level's template sets its public fields and owns what they point at.
// Distances are in world units; drag speeds are in screen sizes a second.
class LevelScript : public Behaviour {
protected:
    static constexpr float RETRY_SECONDS = 0.5f;
    static constexpr float RUBBING_SPEED = 0.1f;

    // Every frame until it is over, which for most is when the level has been answered.
    virtual void Step() {}
    virtual bool isOver() const { return game()._checkComplete; }

    static GameControllers& game() { return *GameControllers::Instance; }
    static UiControllers& ui() { return *UiControllers::Instance; }
    static void Right(Vec2 position = {0, 0}) { game().EffectCheck(true, position); }
    static void Wrong(Vec2 position = {0, 0}) { game().EffectCheck(false, position); }

    // Of the controller's current object, which is matched by name.
    static bool IsCurrent(std::string_view name) { return game()._curentObject && game()._curentObject->name == name; }
    static bool IsCurrent(const ObjectRef& object) { return IsCurrent(object->name); }
    static bool IsPressed(const ObjectRef& object) { return Input::pointerPressed() && IsCurrent(object); }
    static bool IsHeld(const ObjectRef& object) { return Input::pointerHeld() && IsCurrent(object); }
    static bool IsReleased(const ObjectRef& object) { return Input::pointerReleased() && IsCurrent(object); }
    static bool IsAnythingReleased() { return Input::pointerReleased() && game()._curentObject; }
    // It measures the speed, so ask once a frame.
    static bool IsDraggedFaster(const ObjectRef& object, float speed) {
        return game().GetSpeedMouseDrag() > speed && IsCurrent(object);
    }

    static SpriteRenderer& SpriteOf(const ObjectRef& object) { return *Weak(object->Get<SpriteRenderer>()); }
    static AnswerManagers& AnswerOf(const ObjectRef& object) { return *Weak(object->Get<AnswerManagers>()); }

    // Moves the object a frame's way onto the target; true once it is there.
    static bool SnapOnto(const ObjectRef& object, const ObjectRef& target);
    // Whether exactly these two points are under the first two fingers, either way round.
    static bool AreBothTouched(Vec2 one, Vec2 other);

    // For a template that the rule cannot work with: unless `holds`, it logs the need and switches the rule off.
    bool Require(bool holds, std::string_view need);

private:
    void OnUpdate() final;
    int updateOrder() const final { return UpdateOrder::SCRIPT; }
};

} // namespace mirvel::teaser
