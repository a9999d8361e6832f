/*
 * Puts translated text on a widget when its object starts, by way of the Localizator.
 */
#include "teaser/text/Translators.h"

#include "teaser/text/Localizator.h"

namespace mirvel::teaser {

void TextLocalize::OnStart() {
    auto* text = object().Get<widgets::Text>();
    if (!text)
        return Log::Error("@TextLocalize there is no text on {}", object().path());
    // Must come before the assignment below, which overwrites the widget's text.
    if (localizeKey.empty())
        localizeKey = text->text;
    text->text = Localizator::GetLoc(localizeKey);
}

void TMPTranslator::OnStart() {
    Log::Info("@TMPTranslator {}", object().path());
    TextTranslator::OnStart();
}

} // namespace mirvel::teaser
