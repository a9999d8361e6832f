/*
 * Cuts a picture into a square of tiles, shuffles them and lets the player slide them through one
 * hole. `_arrPicture` and `_arrPosBase` share one index, row by row, which is how each tile is
 * matched with its home. The homes must be recorded before the shuffle. The last tile stays hidden
 * as the hole and appears when every tile is home.
 */
#include "teaser/components/boards/AutoSpriteSlicer.h"

#include <fmt/format.h>

#include "teaser/pads/RandomAnswers.h"

namespace mirvel::teaser {
namespace {

constexpr float GAP = 0.01f;
constexpr float ROUNDING = 0.001f;
constexpr float HOME_REACH = 0.5f;

} // namespace

void AutoSpriteSlicer::OnStart() {
    // Three tiles to a side need nine pieces; further ones are ignored.
    if (!Require(_Sprite && _maxValue > 0 && std::ssize(_arrSprite) >= _maxValue * _maxValue, "a piece for every tile"))
        return;
    // The first piece sets the spacing for the whole board, so the pieces should share one size.
    _cellSize = _arrSprite.front().size() + GAP;
    CreateMap();
    RandomAnswers::RandomPos(object());
}

void AutoSpriteSlicer::CreateMap() {
    for (int row = 0; row < _maxValue; ++row) {
        for (int column = 0; column < _maxValue; ++column) {
            SceneObject& tile = *_arrPicture.emplace_back(&_Sprite->Instantiate(&object()));
            tile.name = fmt::format("{}{}", row, column);
            // With three to a side, columns run from -1 to 1 and rows from 1 down to -1, which
            // centres the board on its object.
            tile.localPosition = Vec2(column - 1, 1 - row) * _cellSize;
            SpriteOf(&tile).sprite = _arrSprite[row * _maxValue + column];
            _arrPosBase.push_back(tile.position());
        }
    }
    // The last tile leaves the shuffle.
    SceneObject& last = *_arrPicture.back();
    _PosObjectNull = last.position();
    last.SetActive(false);
    last.SetParent(object().parent());
    // Restores its place after the change of parent, so that it counts as home in CheckDone.
    last.SetPosition(_PosObjectNull);
}

void AutoSpriteSlicer::Step() {
    if (Input::pointerPressed())
        _curentObject = GameControllers::ChooseObject();
    if (!Input::pointerReleased())
        return;
    // The hidden last tile has another parent, so this test excludes it along with everything that
    // is not a tile.
    const bool isTile = _curentObject && _curentObject->parent() == &object();
    // With square cells of 1.01 the limit is 1.011: a straight neighbour passes, a diagonal one at
    // about 1.43 does not. The exchange makes the tile's old place the new hole.
    if (isTile && Distance(_curentObject, _PosObjectNull) <= _cellSize.y + ROUNDING)
        _curentObject->SetPosition(std::exchange(_PosObjectNull, _curentObject->position()));
    CheckDone();
}

void AutoSpriteSlicer::CheckDone() {
    const auto isHome = [](const ObjectRef& tile, Vec2 home) { return Distance(tile, home) <= HOME_REACH; };
    _checkDone = std::ranges::equal(_arrPicture, _arrPosBase, isHome);
    _arrPicture.back()->SetActive(_checkDone);
}

} // namespace mirvel::teaser
