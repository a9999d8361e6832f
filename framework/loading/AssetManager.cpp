#include "framework/loading/AssetManager.h"

#include "engine/core/Log.h"
#include "engine/system/Resources.h"
#include "framework/time/TimeManager.h"

namespace mirvel {

Asset<TextAsset> TextAsset::Load(std::string_view url) {
    auto text = Resources::LoadText(url);
    return text ? std::make_shared<TextAsset>(std::move(*text)) : nullptr;
}

void AssetManager::Run(Action load, bool isAysnc) {
    if (isAysnc)
        TimeManager::CallLater(std::move(load));
    else
        load();
}

void AssetManager::WarnMissing(std::string_view url) {
    Log::Warning("Failed to load resource   {}", url);
}

} // namespace mirvel
