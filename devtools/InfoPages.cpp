/*
 * Draws the console's pages straight from calls to the GUI. A page owns its copy of the area and
 * passes it by reference to the helpers, each of which cuts a strip off the top, so the order of
 * the calls is the order on the screen. A button tells of a press through its return value and the
 * page acts on it at once. Values are read again on each call, apart from the system page's lines,
 * which are kept from its first call.
 */
#include "devtools/InfoPages.h"

#include "devtools/Debugger.h"
#include "engine/graphics/Quality.h"
#include "engine/graphics/Renderer.h"
#include "engine/loop/Engine.h"
#include "engine/system/Device.h"
#include "engine/window/DesktopWindow.h"
#include "framework/config/GlobalData.h"
#include "framework/config/Product.h"

namespace mirvel::InfoPages {
namespace {

constexpr float HEADING_HEIGHT = 90;
constexpr float BOX_HEIGHT = 320;
constexpr float BOX_PADDING = 12;

void Heading(Gui& gui, Rect& area, std::string text) {
    gui.Label(CutTop(area, HEADING_HEIGHT), std::move(text));
}

// The box takes the same height however many lines it holds. The paragraphs are laid out in a
// padded copy, so the caller's area loses just BOX_HEIGHT: after a heading and a box, the next
// button starts 90 + 320 = 410 below the top of the page.
void BoxOfLines(Gui& gui, Rect& area, const std::vector<std::string>& lines) {
    const Rect box = CutTop(area, BOX_HEIGHT);
    gui.Box(box);
    Rect rest = box.Grown(-BOX_PADDING);
    for (const std::string& line : lines)
        gui.Paragraph(rest, line);
}

bool WideButton(Gui& gui, Rect& area, std::string text) {
    return gui.Button(CutTop(area, Debugger::BTN_H), std::move(text));
}

std::vector<std::string> DescribeSystem() {
    const GraphicsInfo graphics = Device::graphics();
    return {
        fmt::format("操作系统：{}", Device::operatingSystem()),
        fmt::format("系统内存：{}MB", Device::memoryMegabytes()),
        fmt::format("处理器：{}", Device::processorType()),
        fmt::format("处理器数量：{}", Device::processorCount()),
        fmt::format("显卡：{}", graphics.name),
        fmt::format("显卡类型：{}", graphics.type),
        fmt::format("显存：{}MB", graphics.memoryMegabytes),
        fmt::format("显卡标识：{}", graphics.id),
        fmt::format("显卡供应商：{}", graphics.vendor),
        fmt::format("显卡供应商标识码：{}", graphics.vendorId),
        fmt::format("设备模式：{}", Device::model()),
        fmt::format("设备名称：{}", Device::name()),
        fmt::format("设备类型：{}", Device::type()),
        fmt::format("设备标识：{}", Device::uniqueIdentifier()),
    };
}

// The marks bring their own leading space, so a level between the two ends adds nothing to the
// line, not even a blank.
std::string_view EndOfRangeMark(QualityLevel level) {
    if (level == QualityLevel::Low)
        return " [最低]";
    return level == QualityLevel::High ? " [最高]" : "";
}

} // namespace

void Memory(Gui& gui, Rect area) {
    Heading(gui, area, "Memory Information");
    // An empty list still draws the box and keeps the buttons at the height they have on the other
    // pages.
    BoxOfLines(gui, area, {});
    if (WideButton(gui, area, "卸载未使用的资源"))
        Renderer::ReleaseUnusedArt();
    WideButton(gui, area, "使用GC垃圾回收"); // Memory is freed as it is let go: there is nothing to collect.
}

void System(Gui& gui, Rect area, Vec2& scroll) {
    // Built on the first call and kept for the rest of the run, so a value that changes later is
    // not shown.
    static const std::vector<std::string> LINES = DescribeSystem();
    Heading(gui, area, "System Information");
    Rect rest = gui.BeginScrollView(area, scroll);
    for (const std::string& line : LINES)
        gui.Paragraph(rest, line);
    // Takes the area the paragraphs were laid out in, so it has to follow the last of them.
    gui.EndScrollView(rest, scroll);
}

// A run without a window has the design screen, at the rate of the loop.
void Screen(Gui& gui, Rect area) {
    DesktopWindow* window = DesktopWindow::current();
    const IVec2 size = window ? window->displaySize() : IVec2(mirvel::Screen::SIZE);
    // Rounded because the reciprocal of a fraction need not come out whole: a step of 0.02 seconds
    // gives 50.
    const int hertz = window ? window->refreshRate() : RoundToInt(1 / Engine::FRAME_SECONDS);
    Heading(gui, area, "Screen Information");
    BoxOfLines(gui, area,
               {fmt::format("DPI：{:.0f}", window ? window->dotsPerInch() : Device::screenDpi),
                fmt::format("分辨率：{} x {} @ {}Hz", size.x, size.y, hertz)});
    // The button stands first in the condition so that it is drawn even without a window; the
    // other way round it would vanish.
    if (WideButton(gui, area, "全屏") && window)
        window->SetFullScreen(!window->fullScreen());
}

void Quality(Gui& gui, Rect area) {
    // Read before the buttons are handled, so the text shows a press from the next drawing on.
    const QualityLevel level = mirvel::Quality::level();
    Heading(gui, area, "Quality Information");
    BoxOfLines(gui, area, {fmt::format("图形质量：{}{}", level, EndOfRangeMark(level))});
    if (WideButton(gui, area, "降低一级图形质量"))
        mirvel::Quality::Decrease();
    if (WideButton(gui, area, "提升一级图形质量"))
        mirvel::Quality::Increase();
}

void Environment(Gui& gui, Rect area) {
    Heading(gui, area, "Environment Information");
    BoxOfLines(gui, area,
               {fmt::format("项目名称：{}", Product::NAME), fmt::format("项目版本：{}", GlobalData::CLIENT_VERSION),
                fmt::format("Mirvel Engine 版本：{}", Product::ENGINE_VERSION),
                fmt::format("公司名称：{}", Product::COMPANY)});
    if (WideButton(gui, area, "退出程序"))
        Engine::Quit();
}

} // namespace mirvel::InfoPages
