/*
 * Stores distinct packed boards and numbers them through a hash table with linear probing. The
 * table holds only numbers, so a lookup compares against the array of states. Growing rebuilds the
 * table alone, and numbers already given out stay valid.
 */
#include "games/escape_moonie/model/escape/StateSet.h"

#include <algorithm>

namespace mirvel::escape {
namespace {

constexpr int ABSENT = -1;
constexpr size_t FIRST_SLOTS = 1024; // A power of two.
constexpr uint64_t HASH_FACTOR = 0x9E3779B97F4A7C15;

uint64_t Hash(State state) {
    uint64_t hash = 0;
    for (const uint64_t word : state) {
        hash = (hash ^ word) * HASH_FACTOR;
        hash = (hash ^ hash >> 32) * HASH_FACTOR;
    }
    return hash >> 32;
}

// Quicker than a call to memcmp for the usual single word.
bool Same(State a, State b) {
    return std::mismatch(a.begin(), a.end(), b.begin()).first == a.end();
}

} // namespace

StateSet::StateSet(size_t words) : _words(words), _slots(FIRST_SLOTS, ABSENT) {}

int StateSet::NumberOf(State state) {
    int& slot = _slots[SlotOf(state)];
    if (slot != ABSENT)
        return slot;
    // Written before Grow can refill the table and invalidate this reference.
    slot = _size++;
    for (const uint64_t word : state)
        _states.push_back(word);
    // With 1024 slots, the 513th state doubles the table. The free slots that remain are what ends
    // the probing in SlotOf.
    if (static_cast<size_t>(_size) * 2 > _slots.size())
        Grow();
    return _size - 1;
}

void StateSet::Prefetch(State state) const {
    __builtin_prefetch(&_slots[Hash(state) & (_slots.size() - 1)]);
}

size_t StateSet::SlotOf(State state) const {
    const size_t mask = _slots.size() - 1;
    size_t slot = Hash(state) & mask;
    while (_slots[slot] != ABSENT && !Same((*this)[_slots[slot]], state))
        slot = (slot + 1) & mask;
    return slot;
}

void StateSet::Grow() {
    _slots.assign(_slots.size() * 2, ABSENT);
    const size_t mask = _slots.size() - 1;
    // Stored states are distinct, so a free slot is found without comparing.
    for (int number = 0; number < _size; ++number) {
        size_t slot = Hash((*this)[number]) & mask;
        while (_slots[slot] != ABSENT)
            slot = (slot + 1) & mask;
        _slots[slot] = number;
    }
}

} // namespace mirvel::escape
