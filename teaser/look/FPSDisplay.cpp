/*
 * Keeps a running average of the frame time and draws it as text. OnUpdate feeds the average, and
 * the Sheet, a layer that exists from OnEnable to OnDisable, asks for a new caption at each Draw.
 */
#include "teaser/look/FPSDisplay.h"

#include <fmt/format.h>

#include "engine/graphics/Canvas.h"
#include "engine/loop/Time.h"

namespace mirvel::teaser {
namespace {

constexpr float SMOOTHING = 0.1f;
constexpr int FONT_SIZE = Screen::HEIGHT * 2 / 100;
constexpr Vec2 ORIGIN{0, Screen::HEIGHT - 200};
constexpr Color RED{1, 0, 0};

} // namespace

class FPSDisplay::Sheet : public Layer {
public:
    explicit Sheet(const FPSDisplay& display) : Layer(HOST_ORDER - 1), _display(display) {}

    void Draw(Canvas& canvas) override {
        canvas.DrawText(TextLayout::Make(_display.caption(), {.size = FONT_SIZE}), ORIGIN, RED);
    }

private:
    // The sheet is owned by the display it refers to, so the reference stays valid.
    const FPSDisplay& _display;
};

std::string FPSDisplay::caption() const {
    return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, deltaTime > 0 ? 1 / deltaTime : 0);
}

void FPSDisplay::OnEnable() {
    _layer = std::make_unique<Sheet>(*this);
}

void FPSDisplay::OnUpdate() {
    // Each frame counts for a tenth: after an average of 16 ms, a frame of 36 ms gives 18 ms.
    deltaTime = Lerp(deltaTime, Time::delta(), SMOOTHING);
}

} // namespace mirvel::teaser
