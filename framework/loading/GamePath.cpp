/*
 * Sets up the folder texts for the editor or for a release, and formats the addresses of UI
 * resources.
 */
#include "framework/loading/GamePath.h"

#include <fmt/format.h>

#include "engine/system/Resources.h"

namespace mirvel {

void GamePath::Init(bool editor) {
    Release = Resources::root().string();
    EditorGameResources = "Assets/Resources/";
    ReleaseGameResources = "assets/resources/";
    StremingAssets = "Assets/StreamingAssets/";
    // Must be set before the folders below, which copy it. Outside the editor `Xml` becomes
    // "assets/resources/bundle/xmls/".
    Assets = editor ? EditorGameResources : ReleaseGameResources;
    UI = "Ui/";
    Prefabs = Assets + "Prefabs/";
    Fx = Prefabs + "fx/";
    Bundle = Assets + "bundle/";
    Xml = Bundle + "xmls/";
    PathData = Bundle + "pathdata/";
}

std::string GamePath::GetUiResUrl(std::string_view packageName, std::string_view resName) {
    return fmt::format("ui://{}/{}", packageName, resName);
}

std::string GamePath::GetUiExternalUrl(std::string_view basePath, std::string_view resName) {
    return fmt::format("{}#{}", basePath, resName);
}

} // namespace mirvel
