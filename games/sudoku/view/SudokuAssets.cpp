/*
 * Plays the game's sounds by name, either from a path or from a clip stored in the one shared
 * instance, and looks up stored assets by path.
 */
#include "games/sudoku/view/SudokuAssets.h"

#include "framework/loading/GamePath.h"
#include "framework/sound/SoundTool.h"

namespace mirvel::sudoku {

SudokuAssets& SudokuAssets::inst() {
    static SudokuAssets assets;
    return assets;
}

AudioClip::Ref SudokuAssets::GetAudio(const std::string& path) const {
    return _dicSounds.contains(path) ? _dicSounds.at(path) : nullptr;
}

Template::Ref SudokuAssets::GetTemplate(const std::string& path) const {
    return _dicTemplates.contains(path) ? _dicTemplates.at(path) : nullptr;
}

void SudokuAssets::Play(const std::string& sound) {
    SoundTool::inst().PlaySoundEffect(GamePath::SUDOKU_SOUND_DIR + sound);
}

void SudokuAssets::PlayStored(const std::string& sound) {
    // The folder is put in front before the lookup, so a clip has to be stored under its full path
    // to be found.
    SoundTool::inst().PlaySoundEffect(inst().GetAudio(GamePath::SUDOKU_SOUND_DIR + sound));
}

} // namespace mirvel::sudoku
