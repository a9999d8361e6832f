#pragma once

namespace mirvel {

// The five attributes of the brain rating; every game trains one.
enum class BrainType { LOGIC = 1, DIGITAL, CREATIVE, ANALYSIS, IMAGINATION };

} // namespace mirvel
