/*
 * Collects recent log lines as text, probes folders for write access, and passes each frame's time
 * step to TimeManager.
 */
#include "framework/scene/Core.h"

#include <fstream>
#include <numeric>

#include "engine/core/Random.h"
#include "engine/loop/Time.h"
#include "framework/time/TimeManager.h"

namespace mirvel {

namespace {

constexpr size_t KEPT_LOG_ENTRIES = 20;

} // namespace

void Core::HandleLog(const LogLine& line) {
    if (_logQueue.size() > KEPT_LOG_ENTRIES)
        _logQueue.pop_front();
    _logQueue.push_back(fmt::format("\n [{}] : {}", line.level, line.message));
    // The trace is an entry of its own, so an exception adds two.
    if (line.level == LogLevel::Exception)
        _logQueue.push_back("\n" + line.stackTrace);
}

std::string Core::logInfo() const {
    return std::accumulate(_logQueue.begin(), _logQueue.end(), std::string());
}

bool Core::HasWriteAccessToFolder(const std::filesystem::path& folderPath) {
    const std::filesystem::path probe = folderPath / fmt::format("{:016x}", Random::inst().Next());
    // The stream is a temporary that closes at the end of this statement, before the file is
    // removed.
    const bool written = (std::ofstream(probe) << '1' << std::flush).good();
    std::error_code error;
    // The removal comes first so that it is tried even when the write failed.
    return std::filesystem::remove(probe, error) && written;
}

void Core::OnUpdate() {
    TimeManager::Update(Time::delta());
}

} // namespace mirvel
