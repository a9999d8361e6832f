#pragma once

#include <algorithm>

#include "engine/core/Enum.h"

namespace mirvel {

enum class QualityLevel { Low, Medium, High };

// How finely the painter smooths the edges of shapes.
class Quality {
public:
    static QualityLevel level() { return _level; }
    // What is painted with: the level, raised while something asks for anti-aliasing.
    static QualityLevel smoothing() { return _requests > 0 ? std::max(_level, QualityLevel::Medium) : _level; }
    // Both stop at the end of the range.
    static void Decrease() { _level = EnumFromInt<QualityLevel>(ToInt(_level) - 1).value_or(_level); }
    static void Increase() { _level = EnumFromInt<QualityLevel>(ToInt(_level) + 1).value_or(_level); }

private:
    friend class AntiAliasing;

    static inline QualityLevel _level = QualityLevel::High;
    static inline int _requests = 0;
};

// Keeps edges smooth, also at the lowest quality, for as long as it lives. Screens of slanted lines hold one.
class AntiAliasing {
public:
    AntiAliasing() { ++Quality::_requests; }
    ~AntiAliasing() { --Quality::_requests; }
    AntiAliasing(const AntiAliasing&) = delete;
    AntiAliasing& operator=(const AntiAliasing&) = delete;
};

} // namespace mirvel
