/*
 * Turns a builder's calls into scene objects under the level's root. Backdrop and Button go
 * through Add, which takes an object from Spot and gives it a sprite and the next sorting order,
 * so the order of calls decides what covers what. The counts behind names and orders live in the
 * Set, so a second Set on the same root would start them again.
 */
#include "teaser/riddles/kit/Set.h"

#include "engine/widgets/WidgetCanvas.h"
#include "teaser/TeaserScenes.h"
#include "teaser/look/Parts.h"
#include "teaser/riddles/kit/Finale.h"

namespace mirvel::teaser {
namespace {

constexpr int BACKDROP_LAYER = -1;

} // namespace

Sprite Set::Art(const std::string& path, float scale) {
    return {Parts::Art(path), scale};
}

Prop Set::Backdrop(const std::string& name) {
    const std::string art = "backdrops/" + name;
    // The centre goes half the picture's height below TOP: a backdrop 6.2 high is placed at 2.6 -
    // 3.1 = -0.5 and reaches down to -3.6.
    const Prop backdrop = Add(art, {0, TOP - Art(art).size().y / 2});
    backdrop.sprite().sortingLayer = BACKDROP_LAYER;
    return backdrop;
}

Prop Set::Add(const std::string& art, Vec2 position, float scale) {
    const std::string name = art.substr(art.rfind('/') + 1);
    // Counted by the last part of the path alone, so art with the same file name in two folders
    // shares one count.
    const int use = ++_uses[name];
    SceneObject& object = *Spot(use == 1 ? name : name + std::to_string(use), position);
    object.Add<SpriteRenderer>().sprite = Art(art, scale);
    return Prop(object).AtOrder(_nextOrder++);
}

Prop Set::Button(const std::string& name, const std::string& art, Vec2 position) {
    const Prop button = Add("controls/button_" + art, position).Named(name);
    button.collider().isTrigger = true;
    return button;
}

ObjectRef Set::Spot(std::string name, Vec2 position) {
    SceneObject& spot = _root.CreateChild(std::move(name));
    spot.localPosition = position;
    return &spot;
}

ObjectRef Set::Wall(Vec2 from, Vec2 to) {
    const Rect box = Rect::Between(from, to);
    const ObjectRef wall = Spot("Wall", box.center());
    wall->Add<BoxCollider>(box.size());
    return wall;
}

void Set::WhenSolved(std::vector<ObjectRef> leaving, std::vector<ObjectRef> entering) {
    for (const ObjectRef& prop : entering)
        prop->SetActive(false);
    auto& finale = Rule<Finale>();
    finale.leaving = std::move(leaving);
    finale.entering = std::move(entering);
}

SceneObject& Set::widgets() {
    if (!_widgets)
        _widgets = &widgets::WidgetCanvas::Create("Widgets", LayerOrder::LEVEL_WIDGETS, &_root).object();
    return *_widgets;
}

} // namespace mirvel::teaser
