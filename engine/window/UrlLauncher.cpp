/*
 * Starts xdg-open with the address as an argument of its own, then polls in a routine until it
 * ends, which also reaps the process.
 */
#include "engine/window/UrlLauncher.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/loop/Routine.h"

namespace mirvel {
namespace {

constexpr float POLL_SECONDS = 0.5f;

// The opener may live as long as the browser it starts.
Routine AwaitOpener(pid_t opener, std::string scheme) {
    int status = 0;
    // 0 means still running. An error also ends the loop, with the status still 0 and so without a
    // warning.
    while (waitpid(opener, &status, WNOHANG) == 0)
        co_await RealSeconds(POLL_SECONDS);
    if (status != 0)
        Log::Warning("@UrlLauncher this desktop could not open a \"{}:\" address", scheme);
}

} // namespace

void LaunchUrl(const std::string& url) {
    std::string program = "xdg-open";
    std::string address = url;
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t opener = 0;
    if (const int error = posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments.data(), environ))
        return Log::Warning("@UrlLauncher cannot start {}: {}", program, std::strerror(error));
    // Only the scheme is kept for the log: "mailto:someone" gives "mailto".
    StartRoutine(nullptr, AwaitOpener(opener, url.substr(0, url.find(':'))));
}

} // namespace mirvel
