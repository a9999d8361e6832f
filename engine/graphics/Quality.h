#pragma once

#include "engine/core/Enum.h"

namespace mirvel {

enum class QualityLevel { Low, Medium, High };

// How finely the painter smooths the edges of shapes.
class Quality {
public:
    static QualityLevel level() { return _level; }
    // Both stop at the end of the range.
    static void Decrease() { _level = EnumFromInt<QualityLevel>(ToInt(_level) - 1).value_or(_level); }
    static void Increase() { _level = EnumFromInt<QualityLevel>(ToInt(_level) + 1).value_or(_level); }

private:
    static inline QualityLevel _level = QualityLevel::High;
};

} // namespace mirvel
