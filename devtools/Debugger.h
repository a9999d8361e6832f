#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Behaviour.h"

namespace mirvel {

enum class DebugType { Console, Memory, System, Screen, Quality, Environment };

struct LogData {
    enum class Type { Info, Warning, Error, Fatal };

    std::string time; // Local, as "HH:mm:ss".
    Type type = Type::Info;
    std::string message;
    std::string stackTrace;
};

// The on-screen developer console: a frame-rate button that opens into the log and pages about the machine.
// The button turns yellow after a warning and red after an error. Lines are kept until they are cleared.
class Debugger : public Behaviour {
public:
    static constexpr float BTN_H = 100;
    static constexpr const char* TF_GM_INDTRUCTION = "tfGMInstruction";

    bool AllowDebugging = true;
    Callback<bool(const std::string&)> gmInstructionHandleCallback;

    // Null while it is disabled.
    const Gui* gui() const { return _gui.get(); }

protected:
    void OnEnable() override { _gui = std::make_unique<Gui>(); }
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { _gui.reset(); }
    void OnDestroy() override { OnDestory(); }

private:
    static constexpr Rect SHRUNK_WINDOW{0, 0, 200, 100};

    struct Filter {
        int count = 0;
        bool shown = true;
    };

    void OnDestory();
    void LogHandler(const LogLine& line);
    void MeasureFrameRate();
    void gmInstructionHandle();
    void Clear();

    void OnGUI(Gui& gui);
    void ShrinkGUIWindow(Gui& gui, const Rect& area);
    void ExpansionGUIWindow(Gui& gui, Rect area);
    void PageButtons(Gui& gui, const Rect& row);
    void ConsolePage(Gui& gui, Rect area);
    void FilterRow(Gui& gui, Rect row);
    void LogList(Gui& gui, const Rect& view);
    void SetExpansion(bool expansion);
    std::string FpsText() const { return fmt::format("FPS:{}", _fps); }
    Filter& FilterOf(LogData::Type type) { return _filters[ToInt(type)]; }

    std::unique_ptr<Gui> _gui;
    DebugType _debugType = DebugType::Console;
    std::vector<LogData> _logInformations; // Oldest first.
    int _currentLogIndex = -1;
    std::array<Filter, 4> _filters; // By type.
    Vec2 _scrollLogView{0, 0};
    Vec2 _scrollCurrentLogView{0, 0};
    Vec2 _scrollSystemView{0, 0};
    bool _expansion = false;
    Rect _windowRect = SHRUNK_WINDOW;
    int _fps = 0;
    Color _fpsColor = Color::White();
    int _frameNumber = 0;
    double _lastShowFPSTime = 0;
    std::string _currGmInstruction;
};

} // namespace mirvel
