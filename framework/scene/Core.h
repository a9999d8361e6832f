#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "framework/scene/Persistent.h"

namespace mirvel {

// Advances TimeManager, and owns the routines that must outlive their scene: StartRoutine(Core::inst(), ...).
class Core : public Persistent<Core> {
public:
    bool IsMainThread() const { return std::this_thread::get_id() == mainThreadID; }

    // Keeps the last lines it is given, for a developer to hook to the log.
    void HandleLog(const LogLine& line);
    std::string logInfo() const;

    static bool HasWriteAccessToFolder(const std::filesystem::path& folderPath);

    bool isDebug = false;
    bool isEditor = false;
    const std::thread::id mainThreadID = std::this_thread::get_id();

protected:
    void OnUpdate() override;

private:
    std::deque<std::string> _logQueue;
};

} // namespace mirvel
