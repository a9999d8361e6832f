#pragma once

#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/system/SystemLanguage.h"

namespace mirvel {

enum class DeviceType { Unknown, Handheld, Console, Desktop };
enum class NetworkReachability { NotReachable, MobileData, LocalNetwork };
enum class GraphicsInterface { Software };

// The painter runs on the processor, so it has no memory, id or vendor id of its own.
struct GraphicsInfo {
    std::string name = "Cairo";
    GraphicsInterface type = GraphicsInterface::Software;
    std::string vendor = "cairographics.org";
    int memoryMegabytes = 0;
    int id = 0;
    int vendorId = 0;
};

// The machine the game runs on.
class Device {
public:
    // From the locale, unless a run has fixed it to be repeatable.
    static SystemLanguage language();
    static void FixLanguage(SystemLanguage language);

    // Random, drawn once per installation and kept in the preferences. It says nothing about the hardware.
    static std::string uniqueIdentifier();

    static DeviceType type() { return DeviceType::Desktop; }
    static std::string name();
    static std::string model();
    static std::string operatingSystem();
    static std::string processorType();
    static int processorCount();
    static int memoryMegabytes();
    static GraphicsInfo graphics() { return {}; }
    static NetworkReachability internetReachability();
    // Screen units per inch on a phone of the design size.
    static inline float screenDpi = 326;

    // Hands an address ("https:", "mailto:", "market:") to whoever listens: the window's host passes it to the
    // desktop, a run without a window to nobody. A text that has no scheme is logged and refused.
    static void OpenUrl(std::string_view url);
    static Signal<const std::string&>& onOpenUrl();
};

} // namespace mirvel
