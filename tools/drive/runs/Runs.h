#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/drive/pilots/Pilot.h"

// The program's commands. Each prints its progress and its last line, and gives true when all went well.
namespace mirvel::drive {

struct RunOptions {
    int jobs = 1;
    std::filesystem::path failures; // Where the picture of a failure goes.
};

struct SweepOptions {
    std::vector<std::string> games; // Empty for all.
    Way way = Way::Answer;
    int every = 1;
};

struct GalleryOptions {
    std::filesystem::path folder;
    std::string language = "en_US";
    std::string theme = "NORMAL";
    std::string only; // A part of the names of the pictures to take.
};

struct MonkeyOptions {
    uint64_t seed = 1; // The first one.
    int seeds = 1;
    int steps = 1000; // For each.
};

struct MutateOptions {
    std::vector<std::string> readers; // Names, or their beginnings up to a slash; empty for all.
    uint64_t seed = 1;
    int from = 0; // The first input's number.
    int inputs = 1000;
    int tourEvery = 100;
};

bool RunScripts(const std::vector<std::filesystem::path>& scripts, const RunOptions& run);
bool RunSweep(const SweepOptions& sweep, const RunOptions& run);
bool RunGallery(const GalleryOptions& gallery, const RunOptions& run);
bool RunMonkey(const MonkeyOptions& monkey, const RunOptions& run);
bool RunMutate(const MutateOptions& mutate, const RunOptions& run);
bool RunKill(uint64_t seed, int times, const RunOptions& run);
bool RunBench(const std::string& only);
// The flaws of the texts on the screen now, as the gallery reports them: clipped by their boxes, the screen or a
// clipping parent, lacking glyphs, too small, untranslated, or a title that crowds a control beside it.
std::vector<std::string> ScreenFlaws();
bool RunLook(const std::string& item, const std::filesystem::path& picture, const std::vector<std::string>& settings);
// Script commands given on the command line.
bool RunInline(const std::string& commands, const RunOptions& run);

// Runs `play`; when that fails or the app logged an error, leaves a picture and throws with its path added.
void Watched(Player& player, const std::string& name, const RunOptions& run, const std::function<void()>& play);

} // namespace mirvel::drive
