#pragma once

#include <fmt/format.h>

#include <exception>
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Signal.h"

namespace mirvel {

enum class LogLevel { Info, Warning, Error, Assert, Exception };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string stackTrace; // Return addresses, for errors and worse.
};

// The log stream. Any thread may write; listeners hear the lines of other threads at the next Flush.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> pattern, Args&&... args) {
        Write(LogLevel::Info, fmt::vformat(pattern, fmt::make_format_args(args...)));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
        Write(LogLevel::Warning, fmt::vformat(pattern, fmt::make_format_args(args...)));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> pattern, Args&&... args) {
        Write(LogLevel::Error, fmt::vformat(pattern, fmt::make_format_args(args...)));
    }

    static void Write(LogLevel level, std::string message);

    // Lines below this level reach the listeners but not the terminal; none silences it.
    static void SetTerminalLevel(std::optional<LogLevel> level);

    static Signal<const LogLine&>& onLine();
    static void Flush();
};

// Runs code that the engine calls into. An exception is logged instead of stopping the app, and gives false.
template <class Function>
bool Guarded(Function&& function) {
    try {
        function();
        return true;
    } catch (const std::exception& exception) {
        Log::Write(LogLevel::Exception, exception.what());
        return false;
    }
}

// Emits so that a listener's exception is logged and the later listeners still hear.
template <class... Args>
void EmitGuarded(const Signal<Args...>& signal, std::type_identity_t<Args>... args) {
    for (const auto& listener : signal.Snapshot())
        Guarded([&] { listener(args...); });
}

} // namespace mirvel
