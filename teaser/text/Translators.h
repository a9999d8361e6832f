#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "teaser/text/LanguageSelector.h"

namespace mirvel::teaser {

// Shows a text of the string table on the text widget of its object.
class TextLocalize : public Behaviour {
public:
    std::string localizeKey; // When empty, the widget's own text is the key.

protected:
    void OnStart() override;
};

struct TextField {
    LanguageSelector::Language language;
    std::string explain;
};

struct TextureField {
    LanguageSelector::Language language;
    Picture::Ref texture;
};

// One value for each language, of which the selector's is put into the widget of its object at the start.
template <class Widget, class Value, Value Widget::*SHOWN, class Field, Value Field::*VALUE>
class LanguageFields : public Behaviour {
public:
    using LanguageField = Field;

    std::vector<LanguageField> fields;

    void SetField(LanguageSelector::Language language, Value value) {
        if (LanguageField* field = FieldOf(language))
            field->*VALUE = std::move(value);
    }

protected:
    void FillFields(const Value& value) {
        fields.clear();
        for (const auto language : LanguageSelector::languageList())
            fields.push_back({language, value});
    }

    void OnStart() override {
        Widget* widget = object().template Get<Widget>();
        if (const LanguageField* field = widget ? FieldOf(LanguageSelector::Instance().language) : nullptr)
            widget->*SHOWN = field->*VALUE;
    }

private:
    LanguageField* FieldOf(LanguageSelector::Language language) {
        const auto field = std::ranges::find(fields, language, &LanguageField::language);
        if (field != fields.end())
            return &*field;
        Log::Error("@LanguageFields {} has nothing in {}", object().path(), language);
        return nullptr;
    }
};

class TextTranslator
    : public LanguageFields<widgets::Text, std::string, &widgets::Text::text, TextField, &TextField::explain> {
public:
    void Reset() { FillFields("undefined"); }
};

// The engine has one text widget for plain and rich labels, so this differs only in its log line.
class TMPTranslator : public TextTranslator {
protected:
    void OnStart() override;
};

class LanguageTexture : public LanguageFields<widgets::Image, Picture::Ref, &widgets::Image::picture, TextureField,
                                              &TextureField::texture> {
public:
    void Reset() { FillFields(nullptr); }
};

} // namespace mirvel::teaser
