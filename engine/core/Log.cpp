/*
 * Prints a log line to stderr when its level reaches the terminal level, then passes it to the
 * listeners. Lines from the main thread are delivered at once. Those from other threads wait in a
 * mutex-guarded queue until Flush delivers them on its caller's thread.
 */
#include "engine/core/Log.h"

#include <execinfo.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

namespace mirvel {
namespace {

// Higher than every LogLevel, so Write's comparison fails for each of them.
constexpr int SILENT = 100;
constexpr int TRACE_DEPTH = 12;

const std::thread::id mainThread = std::this_thread::get_id();
std::atomic<int> terminalLevel = ToInt(LogLevel::Warning);
std::mutex pendingMutex;
std::vector<LogLine> pending;

std::string StackTrace() {
    std::array<void*, TRACE_DEPTH> frames{};
    const int count = backtrace(frames.data(), TRACE_DEPTH);
    std::string trace;
    for (int i = 0; i < count; ++i)
        trace += fmt::format("at {}\n", frames[i]);
    return trace;
}

void Deliver(const LogLine& line) {
    // A listener that logs must not hear itself for ever.
    static bool delivering = false;
    // A nested line is dropped here, including the one Guarded writes when a listener throws.
    if (std::exchange(delivering, true))
        return;
    Guarded([&] { Log::onLine().Emit(line); });
    delivering = false;
}

} // namespace

void Log::Write(LogLevel level, std::string message) {
    if (ToInt(level) >= terminalLevel)
        std::fputs(fmt::format("[{}] {}\n", level, message).c_str(), stderr);
    // The message is moved from here, so the terminal output has to come first.
    LogLine line{level, std::move(message), level >= LogLevel::Error ? StackTrace() : ""};
    if (std::this_thread::get_id() == mainThread)
        return Deliver(line);
    const std::scoped_lock lock(pendingMutex);
    pending.push_back(std::move(line));
}

void Log::SetTerminalLevel(std::optional<LogLevel> level) {
    terminalLevel = level ? ToInt(*level) : SILENT;
}

Signal<const LogLine&>& Log::onLine() {
    static Signal<const LogLine&> signal;
    return signal;
}

void Log::Flush() {
    std::unique_lock lock(pendingMutex);
    // Emptying the queue under the lock and delivering after it keeps writers from waiting on
    // listeners.
    const std::vector<LogLine> lines = std::exchange(pending, {});
    lock.unlock();
    for (const LogLine& line : lines)
        Deliver(line);
}

} // namespace mirvel
