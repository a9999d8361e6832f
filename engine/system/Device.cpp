/*
 * Answers questions about the machine by asking the system at the moment of the call: uname,
 * sysconf, the network interfaces, the environment and text files under /proc, /sys and /etc.
 * Where such a file has no answer, the kernel's own names stand in. Two answers can outlast a
 * call: a language that has been fixed, and the identifier kept in Prefs. An address to open is
 * checked for a scheme and passed on through a signal.
 */
#include "engine/system/Device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/system/Files.h"
#include "engine/system/Prefs.h"

namespace mirvel {
namespace {

constexpr std::string_view IDENTIFIER_KEY = "engine.device_id";
constexpr int64_t BYTES_PER_MEGABYTE = 1 << 20;

std::optional<SystemLanguage> fixedLanguage;

utsname Kernel() {
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

// The value on a system file's line that reads `key: value` or `key="value"`.
std::optional<std::string> FindEntry(const char* file, std::string_view key) {
    // The first line that starts with the key wins, and the value begins after its first
    // separator, so `model name : A: B` gives `A: B`. A file that cannot be read counts as one
    // without the key.
    const auto text = ReadFile(file);
    for (const std::string& line : Split(text ? *text : "", '\n')) {
        if (line.starts_with(key))
            return ReplaceAll(Trim(std::string_view(line).substr(line.find_first_of(":=") + 1)), "\"", "");
    }
    return std::nullopt;
}

bool HasScheme(std::string_view url) {
    const size_t colon = url.find(':');
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    return colon != 0 && colon != std::string_view::npos && std::ranges::all_of(url.substr(0, colon), isLetter);
}

} // namespace

SystemLanguage Device::language() {
    if (fixedLanguage)
        return *fixedLanguage;
    // LC_ALL overrides LC_MESSAGES, which overrides LANG. An empty variable counts as unset, but
    // the first one with text decides, even if its language is Unknown.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale)
            return LanguageOfLocale(locale);
    }
    return SystemLanguage::English;
}

void Device::FixLanguage(SystemLanguage language) {
    fixedLanguage = language;
}

std::string Device::uniqueIdentifier() {
    // An identifier drawn before Prefs::Open is lost, since Open starts from what the file holds.
    if (Prefs::GetString(IDENTIFIER_KEY).empty()) {
        std::random_device entropy;
        Prefs::SetString(IDENTIFIER_KEY,
                         fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy()));
    }
    return Prefs::GetString(IDENTIFIER_KEY);
}

std::string Device::name() {
    return Kernel().nodename;
}

std::string Device::model() {
    const auto product = ReadFile("/sys/devices/virtual/dmi/id/product_name");
    return product && !Trim(*product).empty() ? std::string(Trim(*product)) : fmt::format("{} PC", Kernel().machine);
}

std::string Device::operatingSystem() {
    const utsname kernel = Kernel();
    return fmt::format("{} {}", FindEntry("/etc/os-release", "PRETTY_NAME").value_or(kernel.sysname), kernel.release);
}

std::string Device::processorType() {
    return FindEntry("/proc/cpuinfo", "model name").value_or(Kernel().machine);
}

int Device::processorCount() {
    return static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
}

int Device::memoryMegabytes() {
    // The product is taken in 64 bits: 4194304 pages of 4096 bytes are 2^34 bytes, which gives
    // 16384.
    return static_cast<int>(int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) / BYTES_PER_MEGABYTE);
}

NetworkReachability Device::internetReachability() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return NetworkReachability::NotReachable;
    bool connected = false;
    for (const ifaddrs* link = first; link; link = link->ifa_next)
        connected |= (link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    freeifaddrs(first);
    return connected ? NetworkReachability::LocalNetwork : NetworkReachability::NotReachable;
}

void Device::OpenUrl(std::string_view url) {
    if (!HasScheme(url))
        return Log::Warning("@Device refused to open \"{}\": it is not an address", url);
    onOpenUrl().Emit(std::string(url));
}

Signal<const std::string&>& Device::onOpenUrl() {
    static Signal<const std::string&> signal;
    return signal;
}

} // namespace mirvel
