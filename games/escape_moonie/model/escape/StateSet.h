#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace mirvel::escape {

// A board packed by StateSpace. One word holds a usual board.
using State = std::span<const uint64_t>;

// Distinct states of one length, numbered in the order they were added. They lie end to end in one array,
// so a State that was handed out is only good until the next Add.
class StateSet {
public:
    explicit StateSet(size_t words = 1);

    int size() const { return _size; }
    State operator[](int number) const { return {&_states[number * _words], _words}; }
    // Adds the state if it is new.
    int NumberOf(State state);
    // False, changing nothing, when it is already here.
    bool Add(State state) {
        const int next = _size;
        return NumberOf(state) == next;
    }
    // Says that this state will be added soon. In a large set, waiting for memory is most of the cost of adding.
    void Prefetch(State state) const;

private:
    size_t SlotOf(State state) const;
    void Grow();

    size_t _words;
    int _size = 0;
    std::vector<uint64_t> _states;
    std::vector<int> _slots; // An open-addressed table of numbers, at most half full.
};

} // namespace mirvel::escape
