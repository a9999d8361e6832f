#include "teaser/text/LanguageSelector.h"

#include "framework/text/LangueDef.h"

namespace mirvel::teaser {
namespace {

constexpr const char* OBJECT_NAME = "LanguageSelector";

} // namespace

LanguageSelector& LanguageSelector::Instance() {
    // Inside a scene's builder OnCreate comes later, so the new one is noted here.
    if (!instance)
        instance = &SceneObject::Create(OBJECT_NAME).Add<LanguageSelector>();
    return *instance;
}

LanguageSelector::Language LanguageSelector::LanguageOf(std::string_view langueCode) {
    return langueCode == LangueCode::zh_CN || langueCode == LangueCode::zh_TW ? Language::Chinese : Language::English;
}

void LanguageSelector::OnCreate() {
    instance = this;
    object().name = OBJECT_NAME;
    object().MakePersistent();
}

} // namespace mirvel::teaser
