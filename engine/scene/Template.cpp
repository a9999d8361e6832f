/*
 * Keeps named builder functions and runs them on fresh objects, either in a scene through
 * World::Build or on a dormant prototype.
 */
#include "engine/scene/Template.h"

#include <map>

#include "engine/scene/World.h"

namespace mirvel {
namespace {

std::map<std::string, Template::Ref, std::less<>>& Registry() {
    static std::map<std::string, Template::Ref, std::less<>> templates;
    return templates;
}

} // namespace

void Template::Register(const std::string& name, Builder builder) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
    Registry()[name] = Make(name.substr(name.rfind('/') + 1), std::move(builder));
}

Template::Ref Template::Load(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

Template::Ref Template::Make(std::string name, Builder builder) {
    return std::make_shared<Template>(std::move(name), std::move(builder));
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    SceneObject& object = SceneObject::Create(_name, parent);
    World::Build(Detached{[&] { _builder(object); }});
    return object;
}

SceneObject& Template::prototype() const {
    if (!_prototype) {
        // Made on first use and then shared, so a change made to it is seen by later callers.
        _prototype = World::MakeDormant(_name);
        _builder(*_prototype);
    }
    return *_prototype;
}

} // namespace mirvel
