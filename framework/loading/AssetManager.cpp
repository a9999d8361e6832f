/*
 * Loads text resources and decides when a load runs: at once, or one frame later in a routine on
 * `Core`.
 */
#include "framework/loading/AssetManager.h"

#include "engine/core/Log.h"
#include "engine/loop/Routine.h"
#include "engine/system/Resources.h"
#include "framework/scene/Core.h"

namespace mirvel {
namespace {

Routine LoadInNextFrame(Action load) {
    // The load only starts later; it still runs in one go within that frame.
    co_await NextFrame();
    load();
}

} // namespace

Asset<TextAsset> TextAsset::Load(std::string_view url) {
    auto text = Resources::LoadText(url);
    // A missing text becomes a null asset, whereas an empty one is still a valid asset.
    return text ? std::make_shared<TextAsset>(std::move(*text)) : nullptr;
}

void AssetManager::Run(Action load, bool isAysnc) {
    if (isAysnc)
        StartRoutine(Core::inst(), LoadInNextFrame(std::move(load)));
    else
        load();
}

void AssetManager::WarnMissing(std::string_view url) {
    Log::Warning("Failed to load resource   {}", url);
}

} // namespace mirvel
