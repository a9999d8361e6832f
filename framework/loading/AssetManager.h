#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"

namespace mirvel {

// A loaded resource; null when it is missing.
template <class T>
using Asset = std::shared_ptr<const T>;

struct TextAsset {
    static Asset<TextAsset> Load(std::string_view url);

    std::string text;
};

// Loads from the resource folder any type that has a static Load(url), and warns about what is missing.
//
//   AssetManager::LoadResource<TextAsset>("cfg/GameCfg", {this, &LobbyModel::OnCatalogue});
class AssetManager {
public:
    template <class T>
    static Asset<T> Load(std::string_view url) {
        Asset<T> asset = T::Load(url);
        if (!asset)
            WarnMissing(url);
        return asset;
    }

    // Answers exactly once: before it returns, or with `isAysnc` in a later frame.
    template <class T>
    static void LoadResource(std::string_view url, Callback<void(Asset<T>)> callback, bool isAysnc = false) {
        Run(Detached{[url = std::string(url), callback] { callback(Load<T>(url)); }}, isAysnc);
    }

    // The same, for one callback that serves several addresses.
    template <class T>
    static void LoadResourceWithUrl(std::string_view url, Callback<void(Asset<T>, const std::string&)> callback,
                                    bool isAysnc = false) {
        Run(Detached{[url = std::string(url), callback] { callback(Load<T>(url), url); }}, isAysnc);
    }

private:
    static void Run(Action load, bool isAysnc);
    static void WarnMissing(std::string_view url);
};

} // namespace mirvel
