#pragma once

#include <map>

#include "teaser/riddles/kit/Prop.h"

namespace mirvel::teaser {

// The stage on which a riddle's builder arranges its picture. All that it adds belongs to the level's root.
// Positions are in world units with y up, and art is drawn at 100 pixels a unit. A full backdrop spans
// x from -2.55 to 2.55 and y from -3.6 to 2.6.
class Set {
public:
    static constexpr float TOP = 2.6f;

    explicit Set(SceneObject& root) : _root(root) {}

    // By its path within "Art/Teaser".
    static Sprite Art(const std::string& path, float scale = 1);

    // It hangs from the top of the stage, behind everything else.
    Prop Backdrop(const std::string& name);
    // In front of what was added before, and named after its art: "egg", then "egg2".
    Prop Add(const std::string& art, Vec2 position, float scale = 1);
    // A round sprite button that bodies pass through.
    Prop Button(const std::string& name, const std::string& art, Vec2 position);
    // An object without a picture: a group, or a point for a script to aim at.
    ObjectRef Spot(std::string name, Vec2 position = {0, 0});
    // An unseen obstacle between two corners.
    ObjectRef Wall(Vec2 from, Vec2 to);

    template <class T>
    T& Rule() {
        return _root.Add<T>();
    }
    // The entering props are hidden until then.
    void WhenSolved(std::vector<ObjectRef> leaving, std::vector<ObjectRef> entering);

    // The level's own canvas, made on first use.
    SceneObject& widgets();

private:
    SceneObject& _root;
    SceneObject* _widgets = nullptr;
    std::map<std::string, int> _uses;
    int _nextOrder = 1;
};

} // namespace mirvel::teaser
