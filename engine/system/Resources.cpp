/*
 * Turns resource names into paths by searching a list of folders from front to back, and loads
 * text through that search. The list begins with the root, which is found once, and overlays are
 * put before it.
 */
#include "engine/system/Resources.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/system/Files.h"

namespace mirvel {
namespace {

namespace fs = std::filesystem;

// An installed game finds its resources from where the program lies; a build uses those of its checkout.
fs::path FindRoot() {
    std::error_code error;
    // A program at /opt/game/bin/game looks for /opt/game/share/mirvel.
    const fs::path installed = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "share/mirvel";
    return !error && fs::is_directory(installed, error) ? installed : fs::path(MIRVEL_SOURCE_RESOURCES);
}

// In the order they are searched.
std::vector<fs::path>& Folders() {
    static std::vector<fs::path> folders{Resources::root()};
    return folders;
}

bool StaysInside(std::string_view name) {
    const fs::path path(name);
    // An absolute name would replace the folder when joined, and a zero byte would cut the path
    // short in the system call. A ".." part is refused even in "a/../b", which would stay inside.
    return !name.empty() && name.find('\0') == std::string_view::npos && path.is_relative() &&
           std::ranges::none_of(path, [](const fs::path& part) { return part == ".."; });
}

} // namespace

const fs::path& Resources::root() {
    static const fs::path root = FindRoot();
    return root;
}

void Resources::AddOverlay(const fs::path& folder) {
    // The newest overlay is searched first. Made absolute, it survives a change of the working
    // directory.
    Folders().insert(Folders().begin(), fs::absolute(folder));
}

std::optional<fs::path> Resources::Find(std::string_view name, std::initializer_list<std::string_view> endings) {
    if (!StaysInside(name))
        return std::nullopt;
    for (const fs::path& folder : Folders()) {
        for (const std::string_view ending : endings) {
            // Folders come before endings, so an overlay's .txt hides a shipped .json. concat
            // appends the ending, so "a.b" becomes "a.b.json", where replacing the extension would
            // lose the "b".
            fs::path path = (folder / name).concat(ending);
            std::error_code error;
            if (ending.empty() ? fs::exists(path, error) : fs::is_regular_file(path, error))
                return path;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    const auto path = Find(name, {".json", ".xml", ".txt"});
    if (!path)
        return std::nullopt;
    auto text = ReadFile(*path);
    if (!text) {
        Log::Error("@Resources {}", text.error());
        return std::nullopt;
    }
    if (text->starts_with(BYTE_ORDER_MARK))
        text->erase(0, BYTE_ORDER_MARK.size());
    return std::move(*text);
}

} // namespace mirvel
