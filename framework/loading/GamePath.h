/*
 * Keeps the folder texts in one place, some as constants and some as statics that stay empty until
 * `Init` has run. Code that builds a path from the latter must therefore run after it.
 */
#pragma once

#include <string>
#include <string_view>

namespace mirvel {

// Where things lie in the resource folder.
class GamePath {
public:
    // The folder constants end in a slash, so a name can be appended directly. They do not carry
    // the `Assets` prefix.
    static constexpr const char* SOUND = "Sound/";
    static constexpr const char* LANGUE = "Langue/";
    // A complete address, not a folder: nothing is appended.
    static constexpr const char* SFX_LINK_POINT = "Sound/OneLine/link_point";
    static constexpr const char* SUDOKU_SOUND_DIR = "Sound/Sudoku/";
    static constexpr const char* SUDOKU_PREFABS_DIR = "Prefabs/Sudoku/";
    static constexpr const char* COMMON_EFFECT_DIR = "Prefabs/Common/";

    // Fills the folder texts below.
    static void Init(bool editor);

    static std::string GetUiResUrl(std::string_view packageName, std::string_view resName);
    static std::string GetUiExternalUrl(std::string_view basePath, std::string_view resName);

    // The resource root as `Resources` gives it; no slash is added.
    static inline std::string Release;
    static inline std::string EditorGameResources;
    static inline std::string ReleaseGameResources;
    static inline std::string StremingAssets;
    // Either the editor's or the release folder. `Prefabs`, `Fx`, `Bundle`, `Xml` and `PathData`
    // start with it, but `UI` does not.
    static inline std::string Assets;
    static inline std::string Prefabs;
    static inline std::string Fx;
    static inline std::string UI;
    static inline std::string Bundle;
    static inline std::string Xml;
    static inline std::string PathData;
};

} // namespace mirvel
