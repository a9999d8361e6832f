#include "framework/text/NumberTool.h"

#include "engine/core/Format.h"

namespace mirvel {

std::string NumberTool::FormatShortNumber(int64_t num) {
    if (num < 10 * THOUSAND)
        return Format("{0:N0}", num);
    const bool inMillions = num >= 10 * MILLION;
    const int64_t tenths = num / ((inMillions ? MILLION : THOUSAND) / 10);
    return Format("{0:N0}.{1}{2}", tenths / 10, tenths % 10, inMillions ? "M" : "K");
}

} // namespace mirvel
