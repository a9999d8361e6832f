#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace mirvel {

// Searches of the scene tree. All go depth first and find inactive objects too.
class TransformEX {
public:
    using Objects = std::vector<SceneObject*>;

    // A child by name; with `penetrate`, any descendant.
    static SceneObject* FindChildEx(const SceneObject& root, std::string_view target, bool penetrate = false);
    // By a path of names from a root. A missing step below the root is logged.
    static SceneObject* FindEx(std::string_view target);
    // The roots of that name.
    static Objects FindAll(std::string_view target);
    // The descendants whose name contains one of the texts.
    static Objects FindContain(const SceneObject& root, const std::vector<std::string>& targets);
    static Objects FindContain(const SceneObject& root, const char* target) {
        return FindContain(root, std::vector<std::string>{target});
    }

    static Objects GetAllTransformWithInactive();
    static Objects GetAllChild(const SceneObject& root) { return root.Subtree(true); }
    template <class T>
    static std::vector<T*> GetComponentsInChildrenEx(const SceneObject& root) {
        return root.GetAllInChildren<T>(true);
    }
    static std::string GetTransPath(const SceneObject& trans) { return trans.path(); }
};

} // namespace mirvel
