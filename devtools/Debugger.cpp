/*
 * Draws the console anew on each update and gathers log lines as they come. LogHandler stores a
 * line, counts it by type and sets the button's colour; OnUpdate measures the frame rate and runs
 * OnGUI between Begin and End. OnGUI shows either the small button or the full window, and a click
 * changes the state while the drawing is still going on. The selected index points into the stored
 * lines, so the two have to be reset together, as Clear does.
 */
#include "devtools/Debugger.h"

#include "devtools/InfoPages.h"
#include "engine/loop/Time.h"
#include "engine/system/Clock.h"

namespace mirvel {
namespace {

using Type = LogData::Type;

constexpr GuiSkin SKIN{
    .textFieldFontSize = 30, .labelFontSize = 50, .buttonFontSize = 30, .toggleFontSize = 30, .scrollbarWidth = 60};
constexpr Color YELLOW = Color::Bytes(255, 235, 4);
constexpr Color RED{1, 0, 0};
constexpr Color GREY{0.5f, 0.5f, 0.5f};

constexpr double FPS_INTERVAL_SECONDS = 1;

// In GUI pixels.
constexpr Rect DRAG_AREA{0, 0, 1, 1};
constexpr Vec2 FPS_BUTTON{160, 60};
constexpr float CONFIRM_WIDTH = 100;
constexpr float FILTER_ROW_HEIGHT = 70;
constexpr float CLEAR_WIDTH = 120;
constexpr float LOG_LIST_HEIGHT = 0.76f * Gui::SIZE.y;
constexpr float LOG_ROW_HEIGHT = 84;
constexpr float DETAIL_HEIGHT = 100;

// A row has room for no more; the whole of the selected line shows below the list.
constexpr size_t LONGEST_ROW_BYTES = 240;

Type TypeOf(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return Type::Info;
        case LogLevel::Warning:
            return Type::Warning;
        case LogLevel::Assert:
            return Type::Fatal;
        // Any level not named above counts as an error.
        default:
            return Type::Error;
    }
}

Color ColorOf(Type type) {
    if (type == Type::Info)
        return Color::White();
    return type == Type::Warning ? YELLOW : RED;
}

Color WhiteIf(bool on) {
    return on ? Color::White() : GREY;
}

} // namespace

void Debugger::OnStart() {
    // Read only once, so lines are collected only if the flag is true by the time this runs;
    // drawing tests it on each update.
    if (AllowDebugging)
        Log::onLine().Add({this, &Debugger::LogHandler});
}

void Debugger::OnUpdate() {
    if (AllowDebugging)
        MeasureFrameRate();
    _gui->Begin();
    OnGUI(*_gui);
    _gui->End();
}

void Debugger::OnDestory() {
    Log::onLine().Remove({this, &Debugger::LogHandler});
}

void Debugger::LogHandler(const LogLine& line) {
    const DateTime now = Clock::Now();
    const Type type = TypeOf(line.level);
    // Lines are added only at the end, so _currentLogIndex keeps pointing at the same line while
    // new ones arrive.
    _logInformations.push_back(
        {fmt::format("{:02}:{:02}:{:02}", now.hour, now.minute, now.second), type, line.message, line.stackTrace});
    ++FilterOf(type).count;
    // Error comes last and so wins: after two warnings and one error the colour is set to yellow,
    // then to red, and stays red until Clear.
    for (const Type alarming : {Type::Warning, Type::Error}) {
        if (FilterOf(alarming).count > 0)
            _fpsColor = ColorOf(alarming);
    }
}

void Debugger::MeasureFrameRate() {
    ++_frameNumber;
    const double elapsed = Time::realtime() - _lastShowFPSTime;
    if (elapsed < FPS_INTERVAL_SECONDS)
        return;
    // Divides by the time that really passed, not by one second: 61 frames in 1.02 seconds make
    // 59.8, cut to 59.
    _fps = static_cast<int>(static_cast<float>(_frameNumber) / static_cast<float>(elapsed));
    _frameNumber = 0;
    _lastShowFPSTime = Time::realtime();
}

void Debugger::gmInstructionHandle() {
    // Empties the field before the callback runs, so the text is gone from it even when no
    // callback is set.
    const std::string instruction = std::exchange(_currGmInstruction, {});
    if (gmInstructionHandleCallback)
        gmInstructionHandleCallback(instruction);
    else
        Log::Info("No gm instruction callback was registered!");
}

void Debugger::Clear() {
    _logInformations.clear();
    for (Filter& filter : _filters)
        filter.count = 0;
    // An old index would point into an empty list, and ConsolePage reads a line for any index from
    // 0 up.
    _currentLogIndex = -1;
    _fpsColor = Color::White();
}

void Debugger::OnGUI(Gui& gui) {
    gui.skin = SKIN;
    if (!AllowDebugging)
        return;
    const Rect area = gui.Window(_windowRect, "DEBUGGER", DRAG_AREA);
    if (_expansion)
        ExpansionGUIWindow(gui, area);
    else
        ShrinkGUIWindow(gui, area);
}

void Debugger::ShrinkGUIWindow(Gui& gui, const Rect& area) {
    // Half the button's size is taken off the centre: a centre of (100, 50) puts the corner at
    // (20, 20).
    if (gui.Button(Rect::At(area.center() - FPS_BUTTON / 2.0f, FPS_BUTTON), FpsText(), _fpsColor))
        SetExpansion(true);
}

void Debugger::ExpansionGUIWindow(Gui& gui, Rect area) {
    Rect row = CutTop(area, BTN_H);
    const bool returned =
        gui.TextField(CutLeft(row, area.width - CONFIRM_WIDTH), TF_GM_INDTRUCTION, _currGmInstruction);
    // The button stands first because || would skip drawing it in a frame where the field returned
    // true.
    if (gui.Button(row, "Confirm") || returned)
        gmInstructionHandle();
    PageButtons(gui, CutTop(area, BTN_H));

    switch (_debugType) {
        case DebugType::Console:
            return ConsolePage(gui, area);
        case DebugType::Memory:
            return InfoPages::Memory(gui, area);
        case DebugType::System:
            return InfoPages::System(gui, area, _scrollSystemView);
        case DebugType::Screen:
            return InfoPages::Screen(gui, area);
        case DebugType::Quality:
            return InfoPages::Quality(gui, area);
        case DebugType::Environment:
            return InfoPages::Environment(gui, area);
    }
}

void Debugger::PageButtons(Gui& gui, const Rect& row) {
    const std::vector<DebugType> pages = EnumValues<DebugType>();
    std::vector<std::string> texts{"FPS:00"}; // A fixed text, so that the row does not twitch.
    for (const DebugType page : pages)
        texts.emplace_back(EnumName(page));
    const std::vector<Rect> cells = gui.SplitRow(row, texts);

    if (gui.Button(cells.front(), FpsText(), _fpsColor))
        SetExpansion(false);
    // Cell 0 is the frame-rate button, so cell 1 belongs to pages[0], cell 2 to pages[1] and so
    // on.
    for (size_t cell = 1; cell < cells.size(); ++cell) {
        if (gui.Button(cells[cell], texts[cell], WhiteIf(pages[cell - 1] == _debugType)))
            _debugType = pages[cell - 1];
    }
}

void Debugger::ConsolePage(Gui& gui, Rect area) {
    FilterRow(gui, CutTop(area, FILTER_ROW_HEIGHT));
    LogList(gui, CutTop(area, LOG_LIST_HEIGHT));

    Rect detail = gui.BeginScrollView(CutTop(area, DETAIL_HEIGHT), _scrollCurrentLogView);
    if (_currentLogIndex >= 0) {
        const LogData& line = _logInformations[_currentLogIndex];
        gui.Paragraph(detail, line.message + "\r\n\r\n" + line.stackTrace, SKIN.toggleFontSize);
    }
    gui.EndScrollView(detail, _scrollCurrentLogView);
}

void Debugger::FilterRow(Gui& gui, Rect row) {
    if (gui.Button(CutLeft(row, CLEAR_WIDTH), "Clear"))
        Clear();
    // Worked out before the toggles cut the row down: 1000 pixels less 120 for Clear leave 880, or
    // 220 for each of the four.
    const float width = row.width / _filters.size();
    for (const Type type : EnumValues<Type>()) {
        auto& [count, shown] = FilterOf(type);
        shown = gui.Toggle(CutLeft(row, width), shown, fmt::format("{} [{}]", type, count), WhiteIf(shown));
    }
}

void Debugger::LogList(Gui& gui, const Rect& view) {
    Rect list = gui.BeginScrollView(view, _scrollLogView);
    for (int index = 0; index < std::ssize(_logInformations); ++index) {
        const LogData& line = _logInformations[index];
        if (!FilterOf(line.type).shown)
            continue;
        // Cut before the visibility test, so that rows out of view still take up their 84 pixels
        // and later rows keep their places.
        const Rect row = CutTop(list, LOG_ROW_HEIGHT);
        if (!gui.IsVisible(row))
            continue;
        const std::string text =
            fmt::format("[{}] [{}] {}", line.type, line.time, line.message.substr(0, LONGEST_ROW_BYTES));
        // Clicking the selected row turns its toggle off, which changes nothing here, so it stays
        // selected.
        if (gui.Toggle(row, index == _currentLogIndex, text, ColorOf(line.type)))
            _currentLogIndex = index;
    }
    gui.EndScrollView(list, _scrollLogView);
}

void Debugger::SetExpansion(bool expansion) {
    _expansion = expansion;
    // Keeps the corner where it is and changes only the size.
    _windowRect = Rect::At(_windowRect.origin(), expansion ? Gui::SIZE : SHRUNK_WINDOW.size());
}

} // namespace mirvel
