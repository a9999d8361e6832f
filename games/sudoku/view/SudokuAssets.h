#pragma once

#include <map>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/scene/Template.h"

namespace mirvel::sudoku {

// The game's sounds, and a store for assets that are loaded ahead. Nothing is, so cells and notes click silently.
class SudokuAssets {
public:
    static SudokuAssets& inst();

    void AddSound(const std::string& path, AudioClip::Ref audio) { _dicSounds[path] = std::move(audio); }
    void AddTemplate(const std::string& path, Template::Ref object) { _dicTemplates[path] = std::move(object); }
    // Null for a path under which nothing was stored.
    AudioClip::Ref GetAudio(const std::string& path) const;
    Template::Ref GetTemplate(const std::string& path) const;

    // Both take a name within the game's sound folder.
    static void Play(const std::string& sound);
    static void PlayStored(const std::string& sound);

private:
    std::map<std::string, AudioClip::Ref> _dicSounds;
    std::map<std::string, Template::Ref> _dicTemplates;
};

} // namespace mirvel::sudoku
