/*
 * Gets the bundles that the host lists from the disk cache or else over the network, then loads
 * the scene. OnStart asks for the paths, OnPaths starts LoadBundles as a routine, and that routine
 * runs ShowProgress beside itself to move the bar. An empty list or a failed download ends the
 * sequence without a scene change.
 */
#include "platform/gate/LoadFromFileExample.h"

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Scenes.h"
#include "platform/channel/ClientIdeSystem.h"
#include "platform/gate/BundleCache.h"

namespace mirvel {
namespace {

constexpr int BUNDLE_VERSION = 1;
constexpr float PROGRESS_STEP = 0.05f;
constexpr float PROGRESS_STEP_SECONDS = 0.01f;

} // namespace

void LoadFromFileExample::OnStart() {
    Log::Info("加载AB包");
    ClientIdeSystem::Control(ClientIde::ABPath, PathsCallback(this, &LoadFromFileExample::OnPaths));
}

void LoadFromFileExample::OnPaths(const std::vector<std::string>& paths) {
    if (paths.empty())
        return Log::Info("@LoadFromFileExample the host names no bundles");
    StartRoutine(this, LoadBundles(paths));
}

// The list is taken by value because the routine outlives the callback whose reference it came
// from.
Routine LoadFromFileExample::LoadBundles(std::vector<std::string> pathArr) {
    BundleCache& cache = BundleCache::inst();
    // The cache cannot form a file path until Open has given it a folder.
    while (!cache.IsReady())
        co_await NextFrame();

    int number = 0;
    RoutineId progress{};
    for (const std::string& path : pathArr) {
        // Only one routine may advance _progress at a time, so the previous bundle's animation
        // ends first.
        StopRoutine(progress);
        progress = StartRoutine(this, ShowProgress(++number, static_cast<int>(pathArr.size())));
        // An empty path counts as done and still moves the bar.
        if (path.empty() || cache.LoadCached(path, BUNDLE_VERSION))
            continue;

        WebRequest request = WebRequest::Get(path);
        do
            co_await NextFrame();
        while (!request.IsDone());
        if (!request.response().error.empty())
            co_return Log::Error("@LoadFromFileExample 加载失败 {}/{}: {}", number, pathArr.size(),
                                 request.response().error);
        cache.Store(path, BUNDLE_VERSION, request.response().body);
    }
    StartGame();
}

// Carries the bar on from where it stands to this bundle's share.
Routine LoadFromFileExample::ShowProgress(int number, int count) {
    // With four bundles the first share is 0.25, which the bar reaches from 0 in about five steps
    // of 0.05; the minimum below keeps it from overshooting.
    const float share = static_cast<float>(number) / static_cast<float>(count);
    Log::Info("{} {} {}", number, count, share);
    while (_progress < share) {
        co_await Seconds(PROGRESS_STEP_SECONDS);
        _progress = std::min(_progress + PROGRESS_STEP, share);
        if (LodingImage)
            LodingImage->fillAmount = _progress;
    }
}

void LoadFromFileExample::StartGame() {
    Log::Info("AB包加载完成");
    Scenes::Load(sceneName);
}

} // namespace mirvel
