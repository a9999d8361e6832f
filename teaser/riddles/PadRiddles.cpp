// Riddles that are answered on a pad.

#include "teaser/components/boards/AutoSpriteSlicer.h"
#include "teaser/components/boards/Test.h"
#include "teaser/riddles/Riddles.h"
#include "teaser/riddles/kit/Pads.h"
#include "teaser/scripts/tap/LevelScript_25.h"
#include "teaser/text/Localizator.h"

namespace mirvel::teaser::riddles {

void Legs(Set& set) {
    set.Backdrop("picnic");
    set.Add("props/stool", {0, -0.3}, 1.2);
    set.Add("animals/snail", {0, 0.88}, 0.8);
    set.Add("animals/hen", {-1.6, -0.1});
    set.Add("animals/ladybird", {1.65, -0.6}, 0.9).Flipped();
    // The hen has 2 legs, the ladybird 6 and the stool 3, while the snail adds none. Changing a
    // prop can change the answer.
    Pads::Stepper(set, 11);
}

void StoppedClock(Set& set) {
    set.Backdrop("nursery");
    set.Add("props/clock", {0, 0.3}, 1.5);
    set.Add("props/plant", {1.85, -0.3}, 0.9);
    set.Add("props/book", {-1.85, -0.5}, 0.8);
    // A stopped clock is right twice a day, so 14 times in a week. The answer is given by its text
    // and has to be one of the choices.
    Pads::Choices(set, {"0", "7", "14", "168"}, "14");
}

void WindowCode(Set& set) {
    set.Backdrop("room_short");
    set.Add("props/window", {0, 1.05}, 0.9);
    set.Add("animals/cat", {1.9, 0.1}, 0.75);
    BtnProcess_3& pad = Pads::Keypad(set, 528);
    // Both views of the code share one place and size, so that either can stand in for the other
    // without a jump. Only the inner one shows at first.
    pad._question = set.Add("props/code_inside", {0, 1.35}, 0.8);
    pad._answer = set.Add("props/code_outside", {0, 1.35}, 0.8).Hidden();
}

void TippedBlocks(Set& set) {
    set.Backdrop("nursery");
    set.Add("animals/cat", {1.2, 0.85}, 0.95);
    auto& rule = set.Rule<LevelScript_25>();
    rule._Question = set.Add("props/blocks_tipped", {0, -0.55}, 1.15);
    // The upright picture is needed twice, as a sprite for the rule and as the prop that takes
    // over at the win. Both are scaled by 1.15 like the tipped one, so the blocks keep their size.
    rule._spriteDone = Set::Art("props/blocks_upright", 1.15);
    rule.GroupButton = &Pads::TextField(set, "ZOO").object();
    // The answer in lower case is right too.
    set.WhenSolved({rule._Question}, {set.Add("props/blocks_upright", {0, -0.55}, 1.15)});
}

void Pegs(Set& set) {
    set.Backdrop("board");
    auto& board = set.Rule<Test>();
    board._maxValue = 4;
    board._startPosX = -1;
    board._startPosY = -1;
    board._base = Template::Make(
        "Hole", [](SceneObject& hole) { hole.Add<SpriteRenderer>().sprite = Set::Art("props/peg_hole"); });
    board._objectDone = Template::Make("Peg", [](SceneObject& peg) {
        peg.Add<SpriteRenderer>().sprite = Set::Art("props/peg");
        // A peg is made from the template and not by the set, so Prop is wrapped around it here to
        // give it the same handling. Order 1 lifts it above the holes.
        Prop(peg).AtOrder(1).Draggable();
    });
    Pads::Stepper(set, 10);
}

void Scrambled(Set& set) {
    constexpr int SIDE = 3;
    set.Backdrop("frame");
    auto& picture = set.Spot("Picture", {0, 0.5})->Add<AutoSpriteSlicer>();
    for (int index = 0; index < SIDE * SIDE; ++index) {
        Sprite& piece = picture._arrSprite.emplace_back(Set::Art("props/portrait"));
        // Each piece is a ninth of the portrait, counted row by row: index 5 is column 2 of row 1,
        // so its part is at (2/3, 1/3) and a third wide and high.
        piece.part = Rect::At(Vec2(index % SIDE, index / SIDE) / Vec2(SIDE), Vec2(1.0f / SIDE));
    }
    // The sprite is captured as a copy, so the template does not depend on the list of pieces.
    // Each tile begins with the first piece.
    picture._Sprite = Template::Make("Tile", Detached{[piece = picture._arrSprite.front()](SceneObject& tile) {
                                         tile.Add<SpriteRenderer>().sprite = piece;
                                         Prop(tile).Pickable();
                                     }});
    const auto text = &Localizator::GetLoc;
    // The answer goes through the same lookup as the choices, so it matches one of them in
    // whatever language is set.
    Pads::Choices(set, {text("Cat"), text("Monkey"), text("Owl"), text("Hen")}, text("Owl"));
    set.WhenSolved({&picture.object()}, {set.Add("props/portrait", {0, 0.5})});
}

} // namespace mirvel::teaser::riddles
