#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "platform/services/ThirdSDK.h"

namespace mirvel::drive {

// Things of one kind that have happened and that nobody has asked about yet.
class Happenings {
public:
    void Add(std::string text) {
        _texts.push_back(std::move(text));
        ++_added;
    }
    // Counts those that contain the part, and forgets them.
    int Take(std::string_view part);
    const std::vector<std::string>& all() const { return _texts; }
    // Those that were asked about too.
    int added() const { return _added; }

private:
    std::vector<std::string> _texts;
    int _added = 0;
};

// Notes what the app tells the outside world.
class Witness : public AnalyticsBackEnd {
public:
    Witness();

    void Forget() { logs = errors = exceptions = sounds = events = reminders = {}; }

    Happenings logs;       // Information and warnings.
    Happenings errors;     // Errors and worse; any that is left over fails the run.
    Happenings exceptions; // Those of the errors that were thrown.
    Happenings sounds;     // By resource name.
    Happenings events;     // Analytics, by name.
    Happenings reminders;  // Local notifications as scheduled: "0 at 2025-03-10 12:05 Title: text".

    // Hears each analytics event in the moment it is sent, before the app goes on.
    Signal<const std::string&> onEvent;

    void OnEvent(const std::string& name, const std::optional<ServiceValues>&) override {
        events.Add(name);
        onEvent.Emit(name);
    }
    void OnLevelStart(const std::string&) override {}
    void OnLevelFinish(const std::string&) override {}
};

} // namespace mirvel::drive
