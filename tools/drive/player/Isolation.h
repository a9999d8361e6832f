#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Every start of the app needs a process of its own, which also keeps a crash from ending the whole run.
namespace mirvel::drive {

// A new folder that is removed, by the process that made it, with all it holds.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

// What a job told its parent, line by line, and what ended it if that was not its own return.
struct Outcome {
    std::vector<std::string> lines;
    std::string failure;
};

using Report = std::function<void(const std::string& line)>;
using Job = std::function<void(const Report& report)>;

// Runs each job in a child process, at most `atOnce` together. `done` hears them as they end.
void RunIsolated(const std::vector<Job>& jobs, int atOnce, const std::function<void(size_t job, const Outcome&)>& done);
Outcome RunIsolated(const Job& job);

// For a job: it counts as hung unless it ends, or calls this again, in that time. 0 waits for ever.
void ExpectProgressWithin(unsigned seconds);

} // namespace mirvel::drive
