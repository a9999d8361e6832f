#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <variant>

#include "engine/graphics/paint/DrawCommand.h"

namespace mirvel {

// A digest of values, such as what a command paints, in 64 bits.
class Fingerprint {
public:
    static uint64_t Mix(uint64_t fingerprint, uint64_t word) {
        const uint64_t bits = (fingerprint ^ word) * 0x9E3779B97F4A7C15;
        return bits ^ bits >> 29;
    }

    Fingerprint() = default;

    // All that the command paints, and where.
    explicit Fingerprint(const DrawCommand& command) {
        Add(command.transform, command.color, command.blend, command.bounds);
        AddShape(command.shape);
    }

    // The values must have no padding.
    template <class T, class... Rest>
    Fingerprint& Add(const T& value, const Rest&... rest) {
        // A pointer is mixed in by its address, which is what names a picture or a font here.
        // NOLINTBEGIN(bugprone-sizeof-expression)
        std::array<uint64_t, (sizeof(T) + sizeof(uint64_t) - 1) / sizeof(uint64_t)> words{};
        std::memcpy(words.data(), &value, sizeof(T));
        // NOLINTEND(bugprone-sizeof-expression)
        for (const uint64_t word : words)
            _value = Mix(_value, word);
        (Add(rest), ...);
        return *this;
    }

    Fingerprint& AddShape(const DrawCommand::Shape& shape) {
        Add(shape.index());
        std::visit([this](const auto& kind) { AddKind(kind); }, shape);
        return *this;
    }

    uint64_t value() const { return _value; }

private:
    void AddKind(const DrawCommand::FillBounds&) {}
    void AddKind(const DrawCommand::FillRoundRect& fill) { Add(fill.rect, fill.radius); }
    void AddKind(const DrawCommand::FillPath& fill) { AddPath(fill.path); }
    void AddKind(const DrawCommand::PaintRaster& paint) { Add(paint.raster.get()); }
    void AddKind(const DrawCommand::BeginGroup&) {}
    void AddKind(const DrawCommand::EndMask& end) { Add(end.reversed); }

    void AddKind(const DrawCommand::StrokePath& stroke) {
        AddPath(stroke.path);
        Add(stroke.style.width, stroke.style.roundCaps, stroke.style.dash);
    }

    void AddKind(const DrawCommand::EndClip& end) {
        AddPath(end.path);
        Add(end.reversed);
    }

    void AddPath(const Path& path) {
        for (const Path::Verb verb : path.verbs())
            Add(verb);
        for (const Vec2 point : path.points())
            Add(point);
    }

    uint64_t _value = 1;
};

} // namespace mirvel
