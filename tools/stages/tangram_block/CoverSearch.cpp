/*
 * Measures a puzzle by searching for ways to fill its board. CoverEffort starts with everything
 * outside the board marked as taken; Fill then goes from one lowest free part to the next, trying
 * the unused pieces there, while the search object gathers tries and solutions over the whole
 * recursion.
 */
#include "tools/stages/tangram_block/CoverSearch.h"

#include <cmath>

namespace mirvel::stages {
namespace {

constexpr int MAX_TRIES = 200'000;

class CoverSearch {
public:
    explicit CoverSearch(const std::vector<std::vector<Cover>>& places) : _startingAt(Cover().size()) {
        for (size_t piece = 0; piece < places.size(); ++piece) {
            for (const Cover& place : places[piece]) {
                if (place.any())
                    _startingAt[PartsOf(place).front()].push_back({1u << piece, place});
            }
        }
    }

    // No part before `first` is free.
    void Fill(const Cover& taken, size_t first, unsigned usedPieces) {
        // Everything before this part is taken, so a place that covers it must have it as its
        // lowest part: the one list at `first` is enough.
        while (first < taken.size() && taken[first])
            ++first;
        if (first == taken.size()) {
            ++_solutions;
            return;
        }
        for (const auto& [piece, place] : _startingAt[first]) {
            // Past the limit no deeper call starts, so the recursion only unwinds.
            if (!(usedPieces & piece) && (taken & place).none() && ++_tries < MAX_TRIES)
                Fill(taken | place, first + 1, usedPieces | piece);
        }
    }

    // 2 solutions in 14 tries give log2(8) = 3.
    double Effort() const { return std::log2(1.0 + static_cast<double>(_tries) / std::max(_solutions, 1)); }

private:
    struct Placement {
        unsigned piece; // As a bit.
        Cover place;
    };

    std::vector<std::vector<Placement>> _startingAt;
    int _tries = 0;
    int _solutions = 0;
};

} // namespace

double CoverEffort(const Cover& board, const std::vector<std::vector<Cover>>& places) {
    CoverSearch search(places);
    search.Fill(~board, 0, 0);
    return search.Effort();
}

std::vector<int> PartsOf(const Cover& cover) {
    std::vector<int> parts;
    for (size_t part = 0; part < cover.size(); ++part) {
        if (cover[part])
            parts.push_back(static_cast<int>(part));
    }
    return parts;
}

} // namespace mirvel::stages
