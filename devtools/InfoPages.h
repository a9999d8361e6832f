#pragma once

#include "engine/gui/Gui.h"

// The console's pages about the machine and the program. Each fills the area it is given.
namespace mirvel::InfoPages {

void Memory(Gui& gui, Rect area);
void System(Gui& gui, Rect area, Vec2& scroll);
void Screen(Gui& gui, Rect area);
void Quality(Gui& gui, Rect area);
void Environment(Gui& gui, Rect area);

} // namespace mirvel::InfoPages
