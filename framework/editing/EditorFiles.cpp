/*
 * Builds the paths of editor files and writes and reads their text under one shared root. Writing
 * adds a byte-order mark on request and reading strips it, so a text comes back as it was handed
 * in.
 */
#include "framework/editing/EditorFiles.h"

#include "engine/core/Log.h"
#include "engine/system/Files.h"

namespace mirvel {

std::filesystem::path EditorFiles::StageFolder(std::string_view game) {
    return std::filesystem::path("Assets/Resources/bundle") / game;
}

std::filesystem::path EditorFiles::StageFile(std::string_view game, std::string_view name) {
    return StageFolder(game) / fmt::format("{}.json", name);
}

Result<> EditorFiles::Write(const std::filesystem::path& path, std::string_view text, EditorFileOptions options) {
    const std::string_view mark = options.byteOrderMark ? BYTE_ORDER_MARK : "";
    // An empty `root` leaves the path relative to the working directory, while an absolute `path`
    // would replace `root` altogether.
    Result<> written = WriteFile(root / path, fmt::format("{}{}", mark, text));
    if (!written)
        Log::Error("@EditorFiles {}", written.error());
    return written;
}

Result<std::string> EditorFiles::Read(const std::filesystem::path& path) {
    Result<std::string> text = ReadFile(root / path);
    if (text && text->starts_with(BYTE_ORDER_MARK))
        text->erase(0, BYTE_ORDER_MARK.size());
    return text;
}

std::string EditorFiles::Outcome(const Result<>& written) {
    return written ? "保存成功" : "保存失败: " + written.error();
}

} // namespace mirvel
