#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace mirvel {

// A short message that fades in near the top of the screen and lets clicks through.
// A new one replaces the one that is showing.
class Notice : public Behaviour {
public:
    static constexpr float SECONDS = 2;

    static Notice& Create(SceneObject& canvas);

    void Show(std::string text);

protected:
    void OnUpdate() override;

private:
    void Fade();

    widgets::Image* _pill = nullptr;
    widgets::Text* _label = nullptr;
    double _shownAt = 0;
};

} // namespace mirvel
