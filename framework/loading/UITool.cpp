/*
 * Keeps a table of loaded package names in step with the toolkit: a name enters it only after a
 * successful add and leaves when the package is removed. Both load functions go through one shared
 * helper.
 */
#include "framework/loading/UITool.h"

#include <map>

#include "ui/toolkit/package/UIPackage.h"

namespace mirvel {

namespace {

// Each package's `needDisposeWhenRestart`.
std::map<std::string, bool, std::less<>>& loadedPackages() {
    static std::map<std::string, bool, std::less<>> packages;
    return packages;
}

// The flag of the first successful load stays, since a later request for the same name returns
// before its flag is read.
bool AddPackage(std::string_view packageName, bool needDisposeWhenRestart, std::string_view dirOffset) {
    if (loadedPackages().contains(packageName))
        return true;
    // Nothing is put between the parts, so an offset must bring its own slash: "Games/" and "Shop"
    // give "UI/Games/Shop".
    const Result<> added = UIPackage::Add(fmt::format("{}{}{}", UITool::UI_DIR, dirOffset, packageName));
    if (added)
        loadedPackages().emplace(packageName, needDisposeWhenRestart);
    else
        Log::Error("@UITool can't load package {}: {}", packageName, added.error());
    return static_cast<bool>(added);
}

} // namespace

void UITool::LoadUIPackage(std::string_view packageName, Action onComplete, bool needDisposeWhenRestart,
                           std::string_view dirOffset) {
    if (AddPackage(packageName, needDisposeWhenRestart, dirOffset))
        onComplete();
}

bool UITool::LoadUIPackage(std::string_view packageName) {
    return AddPackage(packageName, true, "");
}

void UITool::RemovePackage(std::string_view packageName) {
    UIPackage::Remove(packageName);
    loadedPackages().erase(std::string(packageName));
}

void UITool::RemoveAllPackage() {
    // Walks a copy, because RemovePackage erases from the table itself and `packageName` must
    // outlive that erase.
    for (const auto& [packageName, needDisposeWhenRestart] : std::map(loadedPackages())) {
        if (needDisposeWhenRestart)
            RemovePackage(packageName);
    }
}

} // namespace mirvel
