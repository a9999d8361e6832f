#pragma once

namespace mirvel {

// The visual themes, saved by number. A member's name is also the name of its palette and of its controller pages.
enum class GameTheme { NORMAL, CHRISTMAS, NIGHT, WASTELAND };

} // namespace mirvel
