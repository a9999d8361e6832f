#pragma once

#include "engine/widgets/Text.h"

namespace mirvel {

// Stands in for a rewarded video: a countdown with a cancel button, which swallows the pointer and the keys.
// It reports its end exactly once, and stays until its object is removed.
class VideoCard : public Behaviour {
public:
    static constexpr float SECONDS = 3;

    static VideoCard& Create(SceneObject& canvas, Callback<void(bool watched)> onEnd);

    bool hasEnded() const { return _hasEnded; }

protected:
    void OnUpdate() override;

private:
    class Dial;

    void ShowTimeLeft();
    void End(bool watched);

    Callback<void(bool)> _onEnd;
    Dial* _dial = nullptr;
    widgets::Text* _count = nullptr;
    float _secondsLeft = SECONDS;
    bool _hasEnded = false;
};

} // namespace mirvel
