#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace mirvel {

struct EditorFileOptions {
    bool byteOrderMark = false;
};

// The text files of the level editors. Their paths, such as "Assets/Editor/PlumberData/1_2.json",
// start at the working directory, unless a test or a scripted run has set another root.
class EditorFiles {
public:
    static inline std::filesystem::path root;

    // Where a game's editor keeps its stages, and one file there: "2_15" is stage 15 of the second mode.
    static std::filesystem::path StageFolder(std::string_view game);
    static std::filesystem::path StageFile(std::string_view game, std::string_view name);

    // Creates the folder and replaces the file. A failure is logged too.
    static Result<> Write(const std::filesystem::path& path, std::string_view text, EditorFileOptions options = {});
    // The text without its byte-order mark.
    static Result<std::string> Read(const std::filesystem::path& path);

    // What an editor's status line says after a write.
    static std::string Outcome(const Result<>& written);
};

} // namespace mirvel
