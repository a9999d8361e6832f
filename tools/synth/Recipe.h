#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/synth/Voices.h"

namespace mirvel {

// How one sound of resources/Sound is made. A recipe registers itself, so a game adds its sounds by adding
// a file to tools/synth/recipes and running `mirvel-synth Game/`:
//
//   const Recipe TURN("Plumber/pipe_click", [](Mix& mix) {
//       mix.Add(Knock(600));
//       mix.AddAt(0.05f, Marimba(Pentatonic(3)), 0.4f);
//   });
struct Recipe {
    using Compose = std::function<void(Mix&)>;

    Recipe(std::string soundName, Compose how) : name(std::move(soundName)), compose(std::move(how)) {
        All().push_back(*this);
    }

    static std::vector<Recipe>& All() {
        static std::vector<Recipe> recipes;
        return recipes;
    }

    std::string name;
    Compose compose;
};

} // namespace mirvel
