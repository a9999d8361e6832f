#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/scene/SceneObject.h"

namespace mirvel::teaser {

// Decides which of its two languages the brain-teaser game shows. It outlives scene changes.
class LanguageSelector : public Behaviour {
public:
    enum class Language { Chinese, English };

    // Creates one when there is none.
    static LanguageSelector& Instance();
    static std::vector<Language> languageList() { return EnumValues<Language>(); }
    // The nearest to one of the puzzle collection's language codes.
    static Language LanguageOf(std::string_view langueCode);

    Language language = Language::Chinese;

protected:
    void OnCreate() override;

private:
    static inline Weak<LanguageSelector> instance;
};

} // namespace mirvel::teaser
