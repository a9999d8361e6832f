#pragma once

#include "tools/stages/one_stroke/Figure.h"

namespace mirvel::stages {

// The game's first stages, drawn by hand so that a newcomer recognises them. The first three can be started anywhere;
// the later ones teach that the start matters.
const std::vector<Figure>& OpeningPictures();

} // namespace mirvel::stages
