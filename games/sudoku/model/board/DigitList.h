// A duplicate-free list of the digits 1 to 9 that remembers the order of entry. The order shows: it is
// saved with the player's notes and decides which of several steps a technique finds first.
// A small value without heap storage, so that boards are cheap to copy.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>

namespace mirvel::sudoku {

inline constexpr std::array DIGITS{1, 2, 3, 4, 5, 6, 7, 8, 9};

constexpr bool IsDigit(int value) {
    return value >= DIGITS.front() && value <= DIGITS.back();
}

class DigitList {
public:
    using value_type = std::uint8_t;
    using const_iterator = const value_type*;

    DigitList() = default;
    DigitList(std::initializer_list<int> digits) {
        for (const int digit : digits)
            Add(digit);
    }

    // Appends the digit. False when it is listed already or is no digit.
    bool Add(int digit) {
        if (!IsDigit(digit) || Contains(digit))
            return false;
        _digits[_size++] = static_cast<std::uint8_t>(digit);
        _bits |= Bit(digit);
        return true;
    }

    void AddAll(const DigitList& other) {
        for (const int digit : other)
            Add(digit);
    }

    // False when the digit is not listed.
    bool Remove(int digit) {
        if (!Contains(digit))
            return false;
        const auto last = std::remove(_digits.begin(), _digits.begin() + _size, digit);
        _size = static_cast<std::uint8_t>(last - _digits.begin());
        _bits ^= Bit(digit);
        return true;
    }

    void Clear() { *this = {}; }

    DigitList With(int digit) const {
        DigitList longer = *this;
        longer.Add(digit);
        return longer;
    }

    // This list's digits that `other` holds too, in this list's order.
    DigitList CommonWith(const DigitList& other) const { return Filtered(other._bits); }
    // This list's digits that `other` lacks, in this list's order.
    DigitList Without(const DigitList& other) const { return Filtered(_bits & ~other._bits); }

    bool Contains(int digit) const { return IsDigit(digit) && (_bits & Bit(digit)) != 0; }
    bool ContainsAll(const DigitList& other) const { return (_bits & other._bits) == other._bits; }
    int CountCommon(const DigitList& other) const { return std::popcount<unsigned>(_bits & other._bits); }
    // Equality that ignores the order.
    bool HasSameDigits(const DigitList& other) const { return _bits == other._bits; }

    bool operator==(const DigitList& other) const { return std::ranges::equal(*this, other); }
    int operator[](int position) const { return _digits[position]; }
    int size() const { return _size; }
    bool empty() const { return _size == 0; }
    const_iterator begin() const { return _digits.data(); }
    const_iterator end() const { return _digits.data() + _size; }

private:
    static constexpr std::uint16_t Bit(int digit) { return static_cast<std::uint16_t>(1U << digit); }

    DigitList Filtered(unsigned keptBits) const {
        DigitList kept;
        for (const int digit : *this)
            if ((keptBits & Bit(digit)) != 0)
                kept.Add(digit);
        return kept;
    }

    std::array<std::uint8_t, DIGITS.size()> _digits{};
    std::uint8_t _size = 0;
    std::uint16_t _bits = 0;
};

} // namespace mirvel::sudoku
