#pragma once

#include <string>
#include <vector>

namespace mirvel {

struct NpcData {
    std::string name() const;

    std::string name_t; // The source text.
};

// The names of the simulated opponents in the rank list.
class NpcModel {
public:
    static NpcModel& inst();

    // Keeps the old names when the table is missing or unreadable.
    void Init();

    std::vector<NpcData> arrNpcData;
};

} // namespace mirvel
