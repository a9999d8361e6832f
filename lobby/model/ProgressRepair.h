#pragma once

namespace mirvel {

// Brings a save, perhaps one left by an older version, into line with the catalogue that has just been loaded.
// The one-off repairs leave a mark in the preferences and never run again.
class ProgressRepair {
public:
    static void CountPassesOnce();
    // An old version counted tangram passes without writing their records.
    static void RestoreTangramRecordsOnce();
    // Forgets the stages and modes that the catalogue no longer has, bounds each mode's pass count by its stages, and
    // makes it agree with the mode's records.
    static void TrimRecords();
    // Level and experience are never saved: they follow from the passed stages.
    static void RecomputeLevel();
    // Whoever had the app before games could be locked keeps them all.
    static void OpenGamesForOldPlayerOnce();
};

} // namespace mirvel
