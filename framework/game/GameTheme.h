#pragma once

namespace mirvel {

// Saved by number. A member's name is also its palette and its page in every "ctrlTheme" controller.
enum class GameTheme { NORMAL, CHRISTMAS, NIGHT, WASTELAND };

} // namespace mirvel
