#pragma once

#include "tools/drive/runs/Runs.h"

namespace mirvel::drive {

// One stage to win. It gets a launched app, in whatever state the stage before left it.
struct Trial {
    std::string name;
    std::function<void(Player&)> play;
};

// Trials that share a process and a save.
using Round = std::vector<Trial>;
using Course = std::function<std::vector<Round>(const SweepOptions&)>;

// For what is swept but is not one of the lobby's games; those need only a Pilot.
bool RegisterCourse(std::string name, Course course);

} // namespace mirvel::drive
