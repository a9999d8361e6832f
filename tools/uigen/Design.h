#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace mirvel::uigen {

// A named child, controller or transition. A nested component has `source` and learns its type from that.
struct Field {
    std::string name;
    std::string tag;
    std::string source;
    int line = 0;
};

// What the class generator needs to know of one component.
struct Design {
    std::filesystem::path file;
    std::string package;
    std::string item;
    std::string url;
    std::string className;
    std::string code;
    std::string extends;
    std::string base;
    std::vector<Field> fields;
};

// Every component below the UI folder, by "Package/Item", and the packages' names.
struct Designs {
    std::map<std::string, Design> components;
    std::vector<std::string> packages;
};

// Throws std::runtime_error, naming the file and line.
Designs ReadDesigns(const std::filesystem::path& folder);

} // namespace mirvel::uigen
