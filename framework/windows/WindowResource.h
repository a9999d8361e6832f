#pragma once

#include "framework/loading/UITool.h"
#include "ui/toolkit/root/Window.h"

namespace mirvel {

// Loads a window's package on first need, to stay until a restart.
class WindowResource : public UISource {
public:
    explicit WindowResource(std::string packageName) : fileName(std::move(packageName)) {}

    void Load(Action onLoaded) override { UITool::LoadUIPackage(fileName, std::move(onLoaded)); }

    const std::string fileName;
};

} // namespace mirvel
