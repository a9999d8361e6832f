/*
 * Finds scene objects by comparing names over lists of roots, children or whole subtrees. FindEx
 * builds on FindAll, and the subtree searches on GetAllChild. Without a match they return null or
 * an empty list.
 */
#include "framework/scene/TransformEX.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace mirvel {

SceneObject* TransformEX::FindChildEx(const SceneObject& root, std::string_view target, bool penetrate) {
    for (SceneObject* object : penetrate ? GetAllChild(root) : root.children()) {
        if (object != &root && object->name == target)
            return object;
    }
    return nullptr;
}

SceneObject* TransformEX::FindEx(std::string_view target) {
    // "A/B/C" has its slash at 1, so the roots named "A" are taken and "B/C" is looked up from the
    // first of them. Without a slash, `substr(0, npos)` keeps the whole text.
    const size_t slash = target.find('/');
    const Objects roots = FindAll(target.substr(0, slash));
    if (roots.empty())
        return nullptr;
    SceneObject* found = slash == target.npos ? roots.front() : roots.front()->Find(target.substr(slash + 1));
    if (!found)
        Log::Error("未发现对应Transform");
    return found;
}

TransformEX::Objects TransformEX::FindAll(std::string_view target) {
    Objects roots = SceneObject::Roots();
    std::erase_if(roots, [&](const SceneObject* root) { return root->name != target; });
    return roots;
}

TransformEX::Objects TransformEX::FindContain(const SceneObject& root, const std::vector<std::string>& targets) {
    Objects objects = GetAllChild(root);
    std::erase_if(objects, [&](const SceneObject* object) {
        // An empty text is found in every name, so it keeps all descendants; an empty list of
        // texts keeps none.
        const auto isInName = [&](const std::string& text) { return object->name.find(text) != text.npos; };
        return object == &root || std::ranges::none_of(targets, isInName);
    });
    return objects;
}

TransformEX::Objects TransformEX::GetAllTransformWithInactive() {
    Objects objects;
    for (const SceneObject* root : SceneObject::Roots())
        std::ranges::copy(GetAllChild(*root), std::back_inserter(objects));
    return objects;
}

} // namespace mirvel
