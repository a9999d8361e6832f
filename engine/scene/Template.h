#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace mirvel {

// An object to make copies of: a function that fills a fresh scene object. No hook runs before it has returned,
// so it may set fields and wire its behaviours to each other in any order.
class Template {
public:
    using Ref = std::shared_ptr<const Template>;
    using Builder = Callback<void(SceneObject&)>;

    // Under a resource name such as "Prefabs/Common/confetti"; its copies take the last part as their name.
    static void Register(const std::string& name, Builder builder);
    // Null when there is no such template.
    static Ref Load(std::string_view name);
    // One that is not a resource.
    static Ref Make(std::string name, Builder builder);

    Template(std::string name, Builder builder) : _name(std::move(name)), _builder(std::move(builder)) {}

    const std::string& name() const { return _name; }
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    // A copy in no scene, on which no hook ever runs: for reading the template's own values.
    SceneObject& prototype() const;

private:
    std::string _name;
    Builder _builder;
    mutable std::unique_ptr<SceneObject> _prototype;
};

} // namespace mirvel
