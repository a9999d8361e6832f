#include "games/grid_puzzles/PuzzleEntry.h"

#include "framework/loading/UIPackageName.h"
#include "framework/loading/UITool.h"

namespace mirvel::grid_puzzles {

void PuzzleEntry::LoadUI(const char* package) {
    _lstResource = {UIPackageName::COMMON, package};
    _loadedCount = 0;
    // A copy, because the last answer goes on to forget the list.
    for (const char* name : std::vector(_lstResource))
        UITool::LoadUIPackage(name, {this, &PuzzleEntry::OnUILoaded});
}

void PuzzleEntry::OnUILoaded() {
    if (++_loadedCount == _lstResource.size())
        OnPackagesLoaded();
}

} // namespace mirvel::grid_puzzles
