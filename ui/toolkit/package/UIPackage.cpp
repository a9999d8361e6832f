/*
 * Keeps the loaded packages, resolves item addresses to their items, and builds elements or loads
 * pictures from them. The public calls share one Library and go through Lookup, which may load a
 * package that an address names. CreateObject picks a class with MakerOf and lets the component
 * construct itself, which can lead back into CreateObject for nested components. Texts are
 * translated while a package is read, so SetStrings has to come before Add to have an effect on
 * it.
 */
#include "ui/toolkit/package/UIPackage.h"

#include "engine/system/Resources.h"
#include "ui/toolkit/Controls.h"
#include "ui/toolkit/package/PackageReader.h"

namespace mirvel {
namespace {

using Maker = Owned<Component> (*)();

constexpr std::string_view SCHEME = "ui://";
// Limits both the walk along base items and the depth of components within components, so that a
// cycle in the designs ends.
constexpr int MAX_NESTING = 32;

struct Library {
    std::map<std::string, Package, std::less<>> packages;
    std::set<std::string, std::less<>> borrowed; // Added only because another package named them.
    std::map<std::string, Maker, std::less<>> classes;
    StringTable strings;
};

// Made on first use, so classes can be bound before anything else here has run.
Library& Loaded() {
    static Library library;
    return library;
}

template <class T>
Owned<Component> Make() {
    return MakeOwned<T>();
}

const std::map<std::string_view, Maker> CONTROLS{{"button", Make<Button>},           {"label", Make<Label>},
                                                 {"progressBar", Make<ProgressBar>}, {"comboBox", Make<ComboBox>},
                                                 {"slider", Make<Slider>},           {"scrollBar", Make<ScrollBar>}};

// Loads the package from the UI folder if it is there. The resource is looked for first, so an
// unknown name gives null without a line in the log.
const Package* Borrow(std::string_view name) {
    Library& library = Loaded();
    const std::string folder = "UI/" + std::string(name);
    if (!UIPackage::IsAdded(name) && Resources::Find(folder, {""})) {
        // Add takes the name out of the borrowed set, so it can be entered there only afterwards.
        if (const Result<> added = UIPackage::Add(folder))
            library.borrowed.emplace(name);
        else
            Log::Error("@UIPackage {}", added.error());
    }
    const auto package = library.packages.find(name);
    return package == library.packages.end() ? nullptr : &package->second;
}

std::shared_ptr<const PackageItem> Lookup(std::string_view url) {
    if (!url.starts_with(SCHEME))
        return nullptr;
    const std::string_view path = url.substr(SCHEME.size());
    if (const size_t slash = path.find('/'); slash != path.npos) {
        const Package* package = Borrow(path.substr(0, slash));
        if (!package)
            return nullptr;
        const auto item = package->items.find(path.substr(slash + 1));
        return item == package->items.end() ? nullptr : item->second;
    }
    // An address without a slash does not tell its package. The loaded ones are searched in turn,
    // and none is loaded for it.
    for (const auto& [packageName, package] : Loaded().packages) {
        for (const auto& [name, item] : package.items) {
            if (item->url == url)
                return item;
        }
    }
    return nullptr;
}

// The item's own class, else that of the nearest base that has one, else the plain control.
Maker MakerOf(std::shared_ptr<const PackageItem> item) {
    Maker control = nullptr;
    // A base that is no item address gives null from Lookup, which ends the walk.
    for (int depth = 0; item && depth < MAX_NESTING; ++depth, item = Lookup(item->design.Get("base"))) {
        if (const auto bound = Loaded().classes.find(item->url); bound != Loaded().classes.end())
            return bound->second;
        // Only the nearest control is kept, and the walk goes on, because a class bound further up
        // still takes precedence over it.
        if (const auto kind = CONTROLS.find(item->design.Get("extends")); !control && kind != CONTROLS.end())
            control = kind->second;
    }
    return control ? control : Make<Component>;
}

} // namespace

Result<> UIPackage::Add(std::string_view folder) {
    Library& library = Loaded();
    const std::string name(folder.substr(folder.rfind('/') + 1));
    // Done even if the package is already loaded: asking for it by name makes a borrowed package a
    // lasting one, which SetStrings will not remove.
    library.borrowed.erase(name);
    if (IsAdded(name))
        return {};
    const auto path = Resources::Find(folder, {""});
    if (!path)
        return Fail("there is no package {}", folder);
    Result<Package> package = ReadPackage(*path, library.strings);
    if (!package)
        return package.failure();
    library.packages.emplace(name, std::move(*package));
    return {};
}

void UIPackage::Remove(std::string_view package) {
    Loaded().packages.erase(std::string(package));
}

bool UIPackage::IsAdded(std::string_view package) {
    return Loaded().packages.contains(package);
}

Result<> UIPackage::SetStrings(std::string_view xml) {
    // Parsed before anything is changed, so a faulty table leaves the old strings and packages in
    // place.
    Result<StringTable> table = StringTable::Parse(xml);
    if (!table)
        return table.failure();
    Loaded().strings = std::move(*table);
    // Nobody else knows of these, so nobody else would bring them into the new language.
    for (const std::string& package : std::exchange(Loaded().borrowed, {}))
        Remove(package);
    return {};
}

// Lookup with a line in the log on failure; HasPicture calls Lookup directly because a missing
// item is a normal answer there.
std::shared_ptr<const PackageItem> UIPackage::FindItem(std::string_view url) {
    auto item = Lookup(url);
    if (!item)
        Log::Error("@UIPackage there is no item {}", url);
    return item;
}

Owned<Element> UIPackage::CreateObject(std::string_view url) {
    // Counts the components under construction at this moment, across the nested calls.
    static int nesting = 0;
    const auto item = FindItem(url);
    if (!item)
        return nullptr;
    if (item->IsPicture()) {
        auto image = MakeOwned<Image>();
        image->SetUrl(url);
        return image;
    }
    // The outermost component sees 0 and the 32nd sees 31; one more level is refused. Pictures
    // have returned above and do not count.
    if (nesting >= MAX_NESTING) {
        Log::Error("@UIPackage {}:1: the component contains itself", item->file.string());
        return nullptr;
    }
    Owned<Component> component = MakerOf(item)();
    component->_item = item;
    ++nesting;
    // Guarded reports a failed build as false, so the count is lowered again either way.
    const bool built = Guarded([&] { component->ConstructFromResource(); });
    --nesting;
    return built ? std::move(component) : nullptr; // A component that failed to build is let go, and so disposed.
}

Picture::Ref UIPackage::GetPicture(std::string_view url) {
    const auto item = FindItem(url);
    if (!item)
        return nullptr;
    const Result<Picture::Ref> picture = Picture::Load(item->file);
    if (!picture)
        Log::Error("@UIPackage {}", picture.error());
    return picture ? *picture : nullptr;
}

bool UIPackage::HasPicture(std::string_view url) {
    const auto item = Lookup(url);
    return item && item->IsPicture();
}

void UIPackage::Bind(std::string_view url, Maker make) {
    // Binding an address again replaces the class; components already built keep theirs.
    Loaded().classes[std::string(url)] = make;
}

std::vector<std::string> UIPackage::ComponentsOf(std::string_view package) {
    std::vector<std::string> urls;
    if (const Package* found = Borrow(package)) {
        for (const auto& [name, item] : found->items) {
            // Gives addresses by name, which Lookup can resolve even when the package is not
            // loaded at the time.
            if (!item->IsPicture())
                urls.push_back(fmt::format("{}{}/{}", SCHEME, package, name));
        }
    }
    return urls;
}

std::vector<std::string> UIPackage::UntranslatedIn(std::string_view package) {
    const Package* found = Borrow(package);
    return found ? std::vector(found->untranslated.begin(), found->untranslated.end()) : std::vector<std::string>();
}

} // namespace mirvel
