#pragma once

namespace mirvel::drive {

// When the progress is looked at.
enum class Moment {
    Started, // Start-up has read and repaired the save, and nothing has been played since.
    Played,  // Since then, the app has been used.
};

// What a save must hold, however damaged it was, once the app has started on it: coins at least 0, free hints used
// within the free hints, every pass count within its mode and equal to the mode's stage records, and a level and
// experience within the level table. Just after start-up the level and experience are also those that the passed
// stages give. Throws a DriveError for the first that fails.
void RequireSoundProgress(Moment moment);

} // namespace mirvel::drive
