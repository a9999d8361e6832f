#pragma once

#include <set>

#include "tools/uigen/Design.h"

namespace mirvel::uigen {

// Writes the C++ text of component classes and binders. The designs must outlive it.
// A reference that leads nowhere throws std::runtime_error, naming the file and line.
class ClassWriter {
public:
    explicit ClassWriter(const Designs& designs) : _designs(designs) {}

    std::string ClassHeader(const Design& design) const;
    std::string BinderHeader(const std::string& package) const;
    std::string BinderSource(const std::string& package) const;

private:
    const Design& Find(const std::string& reference, const Design& from, int line) const;
    // The design and then its bases, up to the one that has none.
    std::vector<const Design*> Lineage(const Design& design) const;
    std::string ControlOf(const Design& design) const;
    std::string TypeOf(const Field& field, const Design& owner, std::set<std::string>& includes) const;

    const Designs& _designs;
};

} // namespace mirvel::uigen
