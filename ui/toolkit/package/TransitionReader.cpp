/*
 * Turns design nodes into the transitions of a component in two stages. ReadTransition adds a
 * named transition with its autoplay options, then ReadTransitionEntry appends the tracks of one
 * node per call. Attribute text is parsed through PropertyValue, which refuses what does not fit.
 */
#include "ui/toolkit/package/TransitionReader.h"

#include "engine/core/Format.h"

namespace mirvel {
namespace {

// Whatever else a tween or set node carries is taken for a property, so a new timing attribute
// must be listed here too.
const std::set<std::string_view> TIMING{"target", "at", "seconds", "ease", "label"};

// Reads "0 > 1.2 > 1".
std::vector<std::optional<AnimatedValue>> ReadKeys(AnimatedProperty property, const std::string& text) {
    std::vector<std::optional<AnimatedValue>> keys;
    // A blank part becomes a key without a value: " > 1" gives an empty key, then 1.
    for (const std::string& key : Split(text, '>'))
        keys.push_back(Trim(key).empty() ? std::nullopt : std::optional(ParseAnimated(property, Trim(key))));
    if (keys.size() < 2)
        PropertyValue(text).Refuse("two or more keys parted by >");
    return keys;
}

} // namespace

void ReadTransition(Component& component, const DesignNode& node) {
    if (component.GetTransition(node.Get("name")))
        throw std::invalid_argument("there is another transition of this name");
    Transition& transition = component.AddTransition(node.Get("name"));
    // Without autoPlay, times and delay are not even parsed.
    if (!PropertyValue(node.Get("autoPlay", "false")).Bool())
        return;
    const std::string times = node.Get("times", "1");
    transition.autoPlay = PlayOptions{.times = times == "endless" ? ENDLESS : PropertyValue(times).Int(),
                                      .delay = PropertyValue(node.Get("delay", "0")).Float()};
}

void ReadTransitionEntry(Component& component, Transition& transition, const DesignNode& node) {
    const std::string* target = node.Find("target");
    Transition::Track track{.label = node.Get("label"),
                            .target = target ? component.GetChild(*target) : &component,
                            .at = PropertyValue(node.Get("at", "0")).Float(),
                            .seconds = PropertyValue(node.Get("seconds", "0")).Float(),
                            .ease = PropertyValue(node.Get("ease", "quadOut")).Enum<Ease>()};
    // With no target attribute the track acts on the component itself. Null therefore means that a
    // named child was not found, and *target can be read.
    if (!track.target)
        PropertyValue(*target).Refuse("a child");
    auto values = node.attributes | std::views::filter([](const Property& p) { return !TIMING.contains(p.name); });

    if (node.tag == "tween") {
        // Tracks hold one property each, so a tween of two properties adds two tracks with the
        // same timing. The track is reused for the next round, hence the copy.
        for (const auto& [name, keys] : values) {
            track.property = PropertyValue(name).Enum<AnimatedProperty>();
            track.keys = ReadKeys(*track.property, keys);
            transition.AddTrack(track);
        }
        return;
    }
    // A hook needs nothing beyond its label and timing.
    if (node.tag == "set")
        track.settings.assign(values.begin(), values.end());
    else if (node.tag == "sound")
        track.sound = node.Get("src");
    else if (node.tag != "hook")
        throw std::invalid_argument(fmt::format("<{}> is nothing a transition can do", node.tag));
    transition.AddTrack(std::move(track));
}

} // namespace mirvel
