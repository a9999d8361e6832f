#pragma once

#include "teaser/pads/BtnProcess_2.h"
#include "teaser/pads/BtnProcess_3.h"
#include "teaser/riddles/kit/Set.h"

namespace mirvel::teaser {

// Lays out and wires an answer pad, named "Pad", below a riddle's picture.
struct Pads {
    static void Stepper(Set& set, int answer);
    static BtnProcess_2& TextField(Set& set, std::string answer);
    // It needs the room that a short backdrop leaves.
    static BtnProcess_3& Keypad(Set& set, int answer);
    // Two to a row, each named by its place.
    static void Choices(Set& set, std::vector<std::string> choices, std::string answer);
};

} // namespace mirvel::teaser
