/*
 * Runs a short countdown on a shaded card and reports whether it was sat through or cancelled.
 * OnUpdate lowers the remaining time and redraws the dial and the number from it; the timer and
 * the Cancel button both finish through End. The card does not remove itself: HostScreen does that
 * once hasEnded is true.
 */
#include "app/host/VideoCard.h"

#include "engine/graphics/Canvas.h"
#include "engine/loop/Time.h"
#include "platform/widgets/BackKeyTrap.h"
#include "platform/widgets/DialogParts.h"
#include "platform/widgets/PlatformText.h"

namespace mirvel {

// A ring that empties clockwise from the top.
class VideoCard::Dial : public widgets::Widget {
public:
    float shareLeft = 1;

protected:
    void DrawBox(Canvas& canvas, const Rect& box) override {
        constexpr float THICKNESS = 18;
        canvas.Fill(Path::Ellipse(box), Paint("navyCard").color());
        // The sector runs from the used-up angle to the full turn: with a quarter left, from 270
        // to 360 degrees. The smaller disc drawn next covers the middle, which leaves a ring.
        canvas.Fill(Path::Pie(box, 360 * (1 - shareLeft), 360), Paint("yellow").color());
        canvas.Fill(Path::Ellipse(box.Grown(-THICKNESS)), Paint("navy").color());
    }
};

VideoCard& VideoCard::Create(SceneObject& canvas, Callback<void(bool)> onEnd) {
    using namespace DialogParts;
    SceneObject& root = AddShade(canvas, "Video").object();
    root.Add<BackKeyTrap>(Layer::HOST_ORDER, nullptr);
    auto& video = root.Add<VideoCard>();
    video._onEnd = std::move(onEnd);

    SceneObject& card = AddCard(root, {.size = {544, 672}}).object();
    auto& stage = widgets::Create<widgets::Image>(card, "Stage", {.position = {0, 166}, .size = {496, 292}});
    stage.color = "navy";
    stage.cornerRadius = 20;
    video._dial = &widgets::Create<Dial>(stage.object(), "Dial", {.size = {196, 196}});
    video._count = &AddText(stage.object(), "Count", "", {.size = {140, 140}}, {.size = 88, .color = "white"});
    // Fills in the dial and the number before the first update; both pointers must be set by now.
    video.ShowTimeLeft();

    AddText(card, "Title", PlatformText::VideoTitle(), {.position = {0, -32}, .size = {480, 56}}, {.size = 36});
    AddText(card, "Note", PlatformText::VideoNote(), {.position = {0, -128}, .size = {472, 128}}, {.color = "softInk"});
    AddPill(card, "Cancel", PlatformText::Cancel(), Tone::Quiet, {.position = {0, -256}, .size = {320, 88}})
        .onClick.Add({&video, [&video] { video.End(false); }});
    return video;
}

void VideoCard::OnUpdate() {
    // Unscaled time keeps the countdown independent of the game's time scale. The floor at zero
    // makes the exact comparison below work.
    _secondsLeft = std::max(_secondsLeft - Time::unscaledDelta(), 0.0f);
    ShowTimeLeft();
    if (_secondsLeft == 0)
        End(true);
}

void VideoCard::ShowTimeLeft() {
    _dial->shareLeft = _secondsLeft / SECONDS;
    // Rounded up, so 2.1 seconds left reads 3, and 0 appears only when the time is over.
    _count->text = fmt::format("{}", std::ceil(_secondsLeft));
}

void VideoCard::End(bool watched) {
    // OnUpdate keeps running until the card is removed and may call this again, even after a
    // cancel; only the first call reports.
    if (!std::exchange(_hasEnded, true))
        _onEnd(watched);
}

} // namespace mirvel
