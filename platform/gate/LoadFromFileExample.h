#pragma once

#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/widgets/Image.h"

namespace mirvel {

// Loads the asset bundles that the host names into BundleCache, one after the other, then opens a scene.
// A bundle that fails stops it for good.
class LoadFromFileExample : public Behaviour {
public:
    std::string sceneName;
    Weak<widgets::Image> LodingImage; // Its fill amount is the progress bar.

protected:
    void OnStart() override;

private:
    void OnPaths(const std::vector<std::string>& paths);
    Routine LoadBundles(std::vector<std::string> pathArr);
    Routine ShowProgress(int number, int count);
    void StartGame();

    float _progress = 0;
};

} // namespace mirvel
