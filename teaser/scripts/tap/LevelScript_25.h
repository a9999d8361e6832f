#pragma once

#include "teaser/pads/BtnProcess_2.h"
#include "teaser/scripts/LevelScript.h"

namespace mirvel::teaser {

// Shows the solved picture once the text pad holds exactly its answer. The pad gives the verdict.
class LevelScript_25 : public LevelScript {
public:
    Sprite _spriteDone;
    ObjectRef _Question;
    ObjectRef GroupButton;

private:
    void OnStart() override {
        _pad = GroupButton->Get<BtnProcess_2>();
        Require(_pad != nullptr, "a text pad");
    }

    void Step() override {
        if (Input::pointerReleased() && _pad->_editText->text == _pad->_strAnswer)
            SpriteOf(_Question).sprite = _spriteDone;
    }

    Weak<BtnProcess_2> _pad;
};

} // namespace mirvel::teaser
