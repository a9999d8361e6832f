/*
 * Shows short messages by reusing one pill-shaped object, which is built inactive. Show fills,
 * sizes and activates it, and OnUpdate works out its opacity from the real time passed since then,
 * until it switches the object off.
 */
#include "app/host/Notice.h"

#include "engine/loop/Time.h"
#include "platform/widgets/DialogParts.h"

namespace mirvel {
namespace {

constexpr float FADE_SECONDS = 0.15f;
constexpr float DISTANCE_FROM_TOP = 128; // Under the title bars, and clear of the buttons that cause notices.
constexpr Vec2 LARGEST_TEXT{512, 240};
constexpr Vec2 PADDING{32, 20};
constexpr float CORNER_RADIUS = 37;

} // namespace

Notice& Notice::Create(SceneObject& canvas) {
    using widgets::TOP;
    auto& pill = widgets::Create<widgets::Image>(canvas, "Notice",
                                                 {.position = {0, -DISTANCE_FROM_TOP}, .anchor = TOP, .pivot = TOP});
    pill.takesPointer = false;
    pill.cornerRadius = CORNER_RADIUS;
    pill.object().SetActive(false);

    auto& notice = pill.object().Add<Notice>();
    notice._pill = &pill;
    notice._label = &DialogParts::AddText(pill.object(), "Text", "", {.size = LARGEST_TEXT});
    return notice;
}

void Notice::Show(std::string text) {
    if (text.empty())
        return;
    _label->text = std::move(text);
    // The text's measured size plus padding on both sides: a text of 200 by 40 gives a pill of 264
    // by 80.
    _pill->size = _label->layout()->size() + PADDING * 2.0f;
    _shownAt = Time::realtime();
    // Goes behind its siblings in the child order, after a policy page or video card added since.
    object().SetSiblingIndex(object().parent()->childCount());
    object().SetActive(true);
    // Sets the opacity for age zero at once, in place of the colours left by the last message.
    Fade();
}

void Notice::OnUpdate() {
    if (Time::realtime() - _shownAt >= SECONDS)
        object().SetActive(false);
    else
        Fade();
}

// Ink and ground change places, so that it stands out in every theme.
void Notice::Fade() {
    const auto age = static_cast<float>(Time::realtime() - _shownAt);
    // Rises and falls at the two ends: 0.5 at 0.075 seconds, full at 1 second, and 0.5 again at
    // 1.925 seconds.
    const float opacity = Clamp01(std::min(age, SECONDS - age) / FADE_SECONDS);
    _pill->color = Paint("ink").Faded(opacity);
    _pill->edge = Paint("ink*60").Faded(opacity);
    _label->color = Paint("ground").Faded(opacity);
}

} // namespace mirvel
