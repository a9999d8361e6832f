#include "framework/toolbox/Cmh.h"

#include "engine/core/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/loop/Time.h"

namespace mirvel {

namespace {

constexpr float SNAP_INTERVAL_SECONDS = 0.5f;

} // namespace

void Cmh::OnStart() {
    std::filesystem::create_directories(folder);
}

void Cmh::OnUpdate() {
    if (!snap)
        return;
    timecheck += Time::delta();
    if (timecheck < SNAP_INTERVAL_SECONDS)
        return;
    timecheck = 0;
    if (const Result<> saved = CaptureScreen(fmt::format("{}/{:04} shot.png", folder, Time::frameCount())); !saved)
        Log::Error("@Cmh {}", saved.error());
}

} // namespace mirvel
