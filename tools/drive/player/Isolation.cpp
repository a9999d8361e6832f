/*
 * Runs jobs in forked child processes and gathers what each one reports. Parent and child talk
 * through a file in a scratch folder: the child writes tagged entries, and the parent reads them
 * once the child has ended, together with its exit status. A job that throws still exits with 0
 * and leaves its message in the file, while a crash or a hang shows in the status.
 */
#include "tools/drive/player/Isolation.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "tools/drive/player/DriveError.h"

namespace mirvel::drive {
namespace {

namespace fs = std::filesystem;

constexpr unsigned HANG_SECONDS = 1500;
constexpr char REPORTED = '+';
constexpr char FAILED = '!';

pid_t Fork() {
    // Output still in the buffers would otherwise be copied into the child and written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    return child >= 0 ? child : throw DriveError("cannot start a process: {}", std::strerror(errno));
}

// Empty for an orderly end.
std::string FailureOf(int status) {
    if (WIFSIGNALED(status))
        return WTERMSIG(status) == SIGALRM ? "the app hung"
                                           : fmt::format("the app died: {}", strsignal(WTERMSIG(status)));
    return WEXITSTATUS(status) == 0 ? "" : fmt::format("the app exited with status {}", WEXITSTATUS(status));
}

// Entries end in a zero byte and are flushed at once, so that they survive a crash.
[[noreturn]] void RunChild(const Job& job, const fs::path& file) {
    // A pending alarm is not inherited through fork, so each child sets its own. FailureOf reads
    // an end by SIGALRM as a hang.
    ExpectProgressWithin(HANG_SECONDS);
    {
        std::ofstream channel(file);
        try {
            job([&](const std::string& line) { channel << REPORTED << line << '\0' << std::flush; });
        } catch (const std::exception& error) {
            channel << FAILED << error.what() << '\0';
        }
    }
    // The block above has closed the channel. exit does not unwind the stack, so the child's copy
    // of the ScratchFolder is not destroyed and the folder stays for the parent.
    std::exit(0);
}

Outcome ReadOutcome(const fs::path& file, int status) {
    Outcome outcome;
    std::ifstream channel(file);
    // The first character tells the kind: "+a" adds the line "a", and "!b" makes "b" the failure.
    for (std::string entry; std::getline(channel, entry, '\0');)
        (entry.front() == FAILED ? outcome.failure : outcome.lines.emplace_back()) = entry.substr(1);
    if (status != 0)
        outcome.failure = FailureOf(status);
    return outcome;
}

} // namespace

ScratchFolder::ScratchFolder() {
    std::string name = fs::temp_directory_path() / "mirvel-drive-XXXXXX";
    if (!mkdtemp(name.data()))
        throw DriveError("cannot create {}", name);
    _path = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

void RunIsolated(const std::vector<Job>& jobs, int atOnce, const std::function<void(size_t, const Outcome&)>& done) {
    const ScratchFolder channels;
    const auto channelOf = [&](size_t job) { return channels.path() / std::to_string(job); };
    std::map<pid_t, size_t> running;
    for (size_t next = 0; next < jobs.size() || !running.empty();) {
        // Free places are filled before waiting. Three jobs with atOnce 2: start 0 and 1, wait for
        // one to end, start 2, wait for the rest. atOnce must be at least 1.
        if (next < jobs.size() && std::ssize(running) < atOnce) {
            const pid_t child = Fork();
            if (child == 0)
                RunChild(jobs[next], channelOf(next));
            running[child] = next++;
        } else if (int status = 0; const auto ended = running.extract(wait(&status))) {
            done(ended.mapped(), ReadOutcome(channelOf(ended.mapped()), status));
        }
    }
}

Outcome RunIsolated(const Job& job) {
    Outcome result;
    RunIsolated({job}, 1, [&](size_t, const Outcome& outcome) { result = outcome; });
    return result;
}

void ExpectProgressWithin(unsigned seconds) {
    alarm(seconds);
}

} // namespace mirvel::drive
