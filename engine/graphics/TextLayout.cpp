/*
 * Hands out text layouts from a cache keyed by the whole request: spans, style and box. Both Make
 * overloads end in Answer, which shapes text only when neither generation knows the request. The
 * language is not part of the key, so SetLanguage has to empty the cache.
 */
#include "engine/graphics/TextLayout.h"

#include <unordered_map>
#include <utility>

#include "engine/graphics/paint/ShapedText.h"

namespace mirvel {
namespace {

constexpr size_t LAYOUTS_PER_GENERATION = 1024;

struct Request {
    std::vector<TextSpan> spans;
    TextStyle style;
    Vec2 box;
    bool operator==(const Request&) const = default;
};

struct RequestHash {
    // Leaves out colours and the box's height, among others. Requests that differ only there get
    // the same hash and are told apart by operator==.
    size_t operator()(const Request& request) const {
        size_t hash = std::hash<float>()(request.style.size + request.box.x);
        for (const TextSpan& span : request.spans)
            hash = hash * 31 + std::hash<std::string>()(span.text);
        return hash;
    }
};

// A layout that nobody has asked for during two generations is forgotten.
struct LayoutCache {
    std::unordered_map<Request, TextLayout::Ref, RequestHash> young;
    std::unordered_map<Request, TextLayout::Ref, RequestHash> old;
};

LayoutCache& Cache() {
    static LayoutCache cache;
    return cache;
}

TextLayout::Ref Answer(Request request) {
    auto& [young, old] = Cache();
    if (const auto known = young.find(request); known != young.end())
        return known->second;
    const auto kept = old.find(request);
    const TextLayout::Ref layout =
        kept != old.end() ? kept->second : std::make_shared<ShapedText>(request.spans, request.style, request.box);
    // With 1024 layouts in young, the next one to enter pushes them all into old, and what was
    // still in old is dropped. The layout must be copied out before this, since kept points into
    // old.
    if (young.size() >= LAYOUTS_PER_GENERATION)
        old = std::exchange(young, {});
    return young[std::move(request)] = layout;
}

} // namespace

TextLayout::Ref TextLayout::Make(const std::vector<TextSpan>& spans, const TextStyle& style, Vec2 box) {
    return Answer({spans, style, box});
}

TextLayout::Ref TextLayout::Make(std::string text, const TextStyle& style, Vec2 box) {
    Request request{.style = style, .box = box};
    request.spans.push_back({std::move(text)});
    return Answer(std::move(request));
}

void TextLayout::SetLanguage(std::string_view code, bool rightToLeft) {
    ShapedText::UseLanguage(code, rightToLeft);
    // A Ref that a caller still holds stays alive but is not replaced, so the caller has to ask
    // Make again.
    Cache() = {};
}

} // namespace mirvel
