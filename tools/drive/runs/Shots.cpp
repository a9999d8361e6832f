/*
 * Collects the screens to take pictures of from a list of source functions: the text files under
 * tools/drive/shots, stages worked out from the pilots' registry, and whatever RegisterShots
 * added. The sources run anew at each call of AllShots, which lowers the names and filters by
 * them.
 */
#include "tools/drive/runs/Shots.h"

#include "engine/core/Format.h"
#include "engine/system/Files.h"
#include "engine/system/Resources.h"
#include "tools/drive/pilots/Pilot.h"

namespace mirvel::drive {
namespace {

constexpr int EARLY_STAGE = 6;

std::vector<Shot> ListedShots() {
    std::vector<Shot> shots;
    for (const auto& file : ListFiles(Resources::root().parent_path() / "tools/drive/shots", ".txt")) {
        const Result<std::string> text = ReadFile(file);
        for (const std::string& line : Split(text ? *text : "", '\n')) {
            // Only the first colon parts name from commands. In lobby.txt, "shop: launch" becomes
            // the shot "lobby-shop" with the commands " launch".
            if (const size_t colon = line.find(':'); colon != line.npos && !line.starts_with('#'))
                shots.push_back({file.stem().string() + "-" + line.substr(0, colon), line.substr(colon + 1)});
        }
    }
    return shots;
}

std::vector<Shot> StageShots() {
    std::vector<Shot> shots;
    for (const GameName game : Pilot::Registry() | std::views::keys) {
        const std::vector<int> counts = StageCounts(game);
        shots.push_back({fmt::format("{}-early", game), fmt::format("join {} EASY {}", game, EARLY_STAGE)});
        // The late shot is the last stage of the last mode: three counts give mode 2 and the third
        // count.
        shots.push_back({fmt::format("{}-late", game),
                         fmt::format("join {} {} {}", game, static_cast<GameMode>(counts.size() - 1), counts.back())});
    }
    for (Shot& shot : shots)
        shot.commands += "; wait 2";
    return shots;
}

// Being a local static, the list exists at its first use, so RegisterShots also works from static
// initialisers in other files.
std::vector<std::function<std::vector<Shot>()>>& Sources() {
    static std::vector<std::function<std::vector<Shot>()>> sources{ListedShots, StageShots};
    return sources;
}

std::string Lowered(std::string text) {
    // tolower is undefined for negative values, hence the unsigned char.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

} // namespace

bool RegisterShots(std::function<std::vector<Shot>()> source) {
    Sources().push_back(std::move(source));
    return true;
}

std::vector<Shot> AllShots(const std::string& only) {
    std::vector<Shot> shots;
    for (const auto& source : Sources()) {
        for (Shot& shot : source()) {
            shot.name = Lowered(shot.name);
            if (shot.name.find(Lowered(only)) != std::string::npos)
                shots.push_back(std::move(shot));
        }
    }
    return shots;
}

} // namespace mirvel::drive
