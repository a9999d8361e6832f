#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace mirvel {

// Collects what is logged while it lives, and keeps it off the terminal.
class LogCapture : public Owner {
public:
    LogCapture() {
        Log::SetTerminalLevel(std::nullopt);
        Log::onLine().Add({this, &LogCapture::OnLine});
    }
    ~LogCapture() override { Log::SetTerminalLevel(LogLevel::Warning); }

    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    std::vector<std::string> errors; // Assertions and exceptions too.

private:
    void OnLine(const LogLine& line) {
        (line.level == LogLevel::Info      ? infos
         : line.level == LogLevel::Warning ? warnings
                                           : errors)
            .push_back(line.message);
    }
};

} // namespace mirvel
