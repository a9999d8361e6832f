/*
 * A release picks a thing within reach of the box, which then spins and shrinks until it is
 * switched off and counted. While it is still active no other can be picked.
 */
#include "teaser/scripts/question/LevelScript_37.h"

namespace mirvel::teaser {
namespace {

constexpr float REACH = 1;
constexpr float SPIN_DEGREES = 10; // In each frame.
constexpr float SMALLEST_SCALE = 0.2f;

} // namespace

void LevelScript_37::Step() {
    const auto isBusy = [this] { return _selection && _selection->activeSelf(); };
    if (Input::pointerReleased() && !isBusy())
        Select();
    if (isBusy())
        Swallow();
    // The question counts on top of the children: with three of them, the fourth thing swallowed
    // wins.
    if (_count > _listAnswer->childCount())
        Right();
}

void LevelScript_37::Select() {
    for (SceneObject* thing : _listAnswer->children()) {
        if (thing->activeSelf() && Distance(thing, _theBox) <= REACH)
            _selection = thing;
    }
    SceneObject& question = ui().txt_Question->object();
    // Tested last, so the question is taken before a child that is also within reach.
    if (question.activeSelf() && Distance(_theBox, ui().questionInWorld()) <= REACH)
        _selection = &question;
}

void LevelScript_37::Swallow() {
    _selection->localRotation += SPIN_DEGREES;
    if (_selection->localScale.x > SMALLEST_SCALE) {
        // One unit a second: from a scale of 1 it takes about 0.8 seconds.
        _selection->localScale -= Time::delta();
    } else {
        _selection->SetActive(false);
        ++_count;
    }
}

} // namespace mirvel::teaser
