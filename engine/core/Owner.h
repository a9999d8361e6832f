#pragma once

#include <memory>
#include <stdexcept>

namespace mirvel {

// Anything that callbacks can be bound to and weak handles can point at.
// Its life ends when it is disposed, or at the latest when it is destroyed.
class Owner {
public:
    // Reads true while the owner lives, and outlives it.
    using Life = std::shared_ptr<const bool>;

    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { EndLife(); }

    bool IsDisposed() const { return !*_alive; }
    Life life() const { return _alive; }

protected:
    void EndLife() { *_alive = false; }

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// A pointer that may be kept beyond the frame: it reads as null once its object is disposed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : _object(object), _life(object ? object->life() : nullptr) {}

    T* get() const { return _life && *_life ? _object : nullptr; }
    operator T*() const { return get(); }
    // Following a null handle throws, which the engine logs, instead of crashing.
    T* operator->() const { return get() ? _object : throw std::logic_error("@Weak the object is gone"); }
    T& operator*() const { return *operator->(); }

private:
    T* _object = nullptr;
    Owner::Life _life;
};

} // namespace mirvel
