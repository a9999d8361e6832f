/*
 * Plays scripts by cutting them into the lives of an app process. The text is parsed whole, then
 * split in front of every "relaunch" or "restart", and each piece runs isolated with a Player of
 * its own. What passes from one life to the next is the save folder, unless a restart picks a new
 * one, and the clock's last reading, which the child reports as text. A failure in a life is
 * thrown again in the parent, so that it ends the script.
 */
#include "engine/system/Files.h"
#include "tools/drive/player/Isolation.h"
#include "tools/drive/runs/Runs.h"
#include "tools/drive/script/Script.h"

namespace mirvel::drive {
namespace {

namespace fs = std::filesystem;

// "relaunch" quits and starts again on the same save; "restart" does so on a new one.
bool StartsProcess(const ScriptLine& line) {
    // Reading words[0] needs no check, because ParseScript drops lines without words.
    return line.words[0] == "relaunch" || line.words[0] == "restart";
}

// Plays the lines of one process, and gives the time at which it quit.
DateTime PlayOneLife(std::span<const ScriptLine> lines, const fs::path& save, DateTime now, const std::string& name,
                     const RunOptions& run) {
    const Outcome outcome = RunIsolated([&](const Report& report) {
        Player player(save);
        // The clock is set before the first command, since that command may launch the app.
        Clock::Fix(now);
        Watched(player, name, run, [&] {
            for (const ScriptLine& line : lines)
                RunCommand(player, line);
        });
        report(std::to_string(Clock::Now().ToSeconds()));
    });
    // This check has to come first: a life that threw reported no time, and at(0) would then hide
    // the reason behind an out_of_range.
    if (!outcome.failure.empty())
        throw DriveError("{}", outcome.failure);
    return DateTime::FromSeconds(std::stoll(outcome.lines.at(0)));
}

// For "a; relaunch; b; restart; c", life one plays a on save 0, life two plays b on save 0 from
// the time a ended, and life three plays c on save 1 from the first day.
void PlayScript(std::string_view text, const std::string& name, const RunOptions& run) {
    const ScratchFolder saves;
    std::vector<ScriptLine> lines = ParseScript(text);
    if (lines.empty())
        throw DriveError("1: the script is empty");
    DateTime now = Player::FIRST_DAY;
    int save = 0;
    for (auto first = lines.begin(); first != lines.end();) {
        // The search starts one past `first`, or a line that starts a process would end its own
        // piece at once.
        const auto last = std::find_if(first + 1, lines.end(), StartsProcess);
        if (first->words[0] == "restart") {
            now = Player::FIRST_DAY;
            ++save;
        }
        // With arguments the line becomes the "launch" that receives them. A bare one is skipped,
        // and the first command that needs the app launches it.
        if (StartsProcess(*first) && first->words.size() > 1)
            first->words[0] = "launch";
        else if (StartsProcess(*first))
            ++first;
        now = PlayOneLife({first, last}, saves.path() / std::to_string(save), now, name, run);
        first = last;
    }
}

// The set sorts the files and drops a path that is met twice. A file given by name is taken
// whatever its extension.
std::vector<fs::path> Expand(const std::vector<fs::path>& scripts) {
    std::set<fs::path> files;
    for (const fs::path& path : scripts) {
        if (!fs::is_directory(path)) {
            files.insert(path);
            continue;
        }
        for (const fs::path& file : fs::recursive_directory_iterator(path)) {
            if (file.extension() == ".play")
                files.insert(file);
        }
    }
    return {files.begin(), files.end()};
}

} // namespace

void Watched(Player& player, const std::string& name, const RunOptions& run, const std::function<void()>& play) {
    try {
        play();
        player.RequireNoErrors();
    } catch (const std::exception& error) {
        const fs::path picture = run.failures / (name + ".png");
        player.Screenshot(picture);
        std::string message = error.what();
        for (const std::string& logged : player.witness.errors.all())
            message += "\n  the app logged: " + logged;
        player.witness.errors.Take("");
        throw DriveError("{}\n  see {}", message, picture.string());
    }
}

bool RunScripts(const std::vector<fs::path>& scripts, const RunOptions& run) {
    const std::vector<fs::path> files = Expand(scripts);
    std::vector<Job> jobs;
    // Each job keeps a reference to an element of `files`, so that vector must stay unchanged
    // until RunIsolated returns.
    for (const fs::path& file : files) {
        jobs.push_back([&](const Report&) {
            const Result<std::string> text = ReadFile(file);
            if (!text)
                throw DriveError("{}", text.error());
            PlayScript(*text, fmt::format("{}-{}", file.parent_path().filename().string(), file.stem().string()), run);
        });
    }
    size_t passed = 0;
    RunIsolated(jobs, run.jobs, [&](size_t job, const Outcome& outcome) {
        passed += outcome.failure.empty();
        if (outcome.failure.empty())
            fmt::print("ok     {}\n", files[job].string());
        else
            fmt::print("FAILED {}:{}\n", files[job].string(), outcome.failure);
    });
    fmt::print("passed {} of {} scripts\n", passed, files.size());
    // Finding no scripts counts as a failure, so a mistyped folder does not pass.
    return passed == files.size() && passed > 0;
}

bool RunInline(const std::string& commands, const RunOptions& run) {
    PlayScript(commands, "do", run);
    return true;
}

} // namespace mirvel::drive
