#pragma once

#include <functional>
#include <span>

#include "tools/stages/frame/StageMaker.h"

// How the one-stroke games get harder.
namespace mirvel::stages {

// A kind of piece and the first stage that may have it.
struct Debut {
    const char* kind;
    StageId stage;
    bool isLesson = false; // That stage has a guide text about it, so it must show one.
};

bool HasDebuted(std::span<const Debut> debuts, std::string_view kind, StageId id);
// Refuses a kind that comes too early, and a lesson without its subject.
Result<> CheckDebuts(std::span<const Debut> debuts, StageId id, const std::set<std::string>& kinds);
// A band for each mode and each debut; the lessons; the kinds.
GamePlan PlanDebuts(GameName game, std::string folder, std::span<const Debut> debuts);

// Grows quickly at first, where each further link is felt.
int LinkCountAt(float progress, int fewest, int most);

// The length of the answer, weighted by how rarely a careless player gets through. `play` draws at random until it
// is stuck and tells whether it won; every other play is given the answer's start.
double RateDifficulty(size_t passes, const std::function<bool(bool knowsStart, Random&)>& play);

} // namespace mirvel::stages
