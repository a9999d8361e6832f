#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "ui/toolkit/core/Component.h"

namespace mirvel {

// The packages that are loaded, and the classes their components are built as. See docs/ui.md for the format.
// An item's address is "ui://" + package id + item id, or "ui://Package/Item".
class UIPackage {
public:
    // Adds the package in a resource folder such as "UI/Common"; adding it again changes nothing.
    // A package that an address names is added when it is first needed.
    static Result<> Add(std::string_view folder);
    // Components that were built from it live on.
    static void Remove(std::string_view package);
    static bool IsAdded(std::string_view package);

    // The string table for the packages added from now on: the text of a "Langue/<code>_ui" file.
    static Result<> SetStrings(std::string_view xml);

    // Null, with a line in the log, when there is no such item or it is no T.
    static Owned<Element> CreateObject(std::string_view url);
    template <class T = Component>
    static Owned<T> Create(std::string_view url) {
        Owned<Element> object = CreateObject(url);
        if (object && !object->As<T>())
            Log::Error("@UIPackage {} is not of the class asked for", url);
        return OwnedAs<T>(std::move(object));
    }
    static Picture::Ref GetPicture(std::string_view url);
    static bool HasPicture(std::string_view url);

    // From now on the item with this id address is built as T, whatever packages come and go.
    template <class T>
    static void Bind() {
        Bind(T::URL, [] { return Owned<Component>(MakeOwned<T>()); });
    }
    static void Bind(std::string_view url, Owned<Component> (*make)());

    // For checks: the addresses of an added package's components, and its texts that the string table lacks.
    static std::vector<std::string> ComponentsOf(std::string_view package);
    static std::vector<std::string> UntranslatedIn(std::string_view package);

    // Null, with a line in the log, when there is none.
    static std::shared_ptr<const PackageItem> FindItem(std::string_view url);
};

} // namespace mirvel
