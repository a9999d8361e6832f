#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace mirvel {

// A seeded source of chance that gives the same numbers with every compiler and library,
// which the standard distributions do not promise.
class Random {
public:
    explicit Random(uint64_t seed) : _state(seed) {}

    // The game's own source. The engine seeds it at start-up.
    static Random& inst() {
        static Random random(0);
        return random;
    }

    uint64_t Next() {
        uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    // From `from` up to but not including `to`. An empty range gives `from`; a reversed one counts down from it.
    int Range(int from, int to) {
        const int64_t span = int64_t{to} - from;
        if (span == 0)
            return from;
        const auto step = static_cast<int64_t>(Next() % static_cast<uint64_t>(span < 0 ? -span : span));
        return static_cast<int>(span < 0 ? from - step : from + step);
    }

    float Range(float from, float to) { return from + (to - from) * Value(); }

    // In [0, 1).
    float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }
    bool Chance(float probability) { return Value() < probability; }

    // The items must not be empty.
    template <class Items>
    decltype(auto) Pick(Items& items) {
        return items[Next() % std::size(items)];
    }

    template <class Items>
    void Shuffle(Items& items) {
        for (size_t count = std::size(items); count > 1; --count)
            std::swap(items[count - 1], items[Next() % count]);
    }

private:
    uint64_t _state;
};

} // namespace mirvel
