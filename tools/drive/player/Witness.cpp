/*
 * Collects what the app logs, plays, schedules and reports to analytics, so that a run can ask
 * about it afterwards. The constructor hooks into the app's signals; from then on each happening
 * lands as text in its list until Take counts and removes it.
 */
#include "tools/drive/player/Witness.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace mirvel::drive {

// An empty part is found in every text and so empties the list. What added() returns stays as it
// was.
int Happenings::Take(std::string_view part) {
    return static_cast<int>(
        std::erase_if(_texts, [part](const std::string& text) { return text.find(part) != text.npos; }));
}

Witness::Witness() {
    // The handlers keep this object's address, so it must stay in place. A thrown error lands in
    // both errors and exceptions, and taking it from one leaves it in the other.
    Log::onLine().Add({this, [this](const LogLine& line) {
                           (line.level >= LogLevel::Error ? errors : logs).Add(line.message);
                           if (line.level == LogLevel::Exception)
                               exceptions.Add(line.message);
                       }});
    Audio::onPlay().Add({this, [this](const AudioClip& clip) { sounds.Add(clip.name()); }});
    ThirdSDK::inst().onSchedule.Add({this, [this](const LocalNotification& note) {
                                         const DateTime& at = note.trigger;
                                         reminders.Add(fmt::format("{} at {}-{:02}-{:02} {:02}:{:02} {}: {}", note.id,
                                                                   at.year, at.month, at.day, at.hour, at.minute,
                                                                   note.title, note.text));
                                     }});
    ThirdSDK::inst().SetAnalyticsBackEnd(this);
}

} // namespace mirvel::drive
