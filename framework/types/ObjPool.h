#pragma once

#include <vector>

#include "engine/core/Callback.h"

namespace mirvel {

// Idle objects waiting to be used again, the last stored first. T is the handle: an owning or a weak pointer.
template <class T>
class ObjPool {
public:
    explicit ObjPool(Callback<T()> funNew, Callback<void(T&)> actReset = {})
        : _funNew(std::move(funNew)), _actReset(std::move(actReset)) {}

    // Only an object that comes out of the pool is reset.
    T Get() {
        if (_stack.empty())
            return _funNew();
        T object = std::move(_stack.back());
        _stack.pop_back();
        _actReset(object);
        return object;
    }

    void Store(T object) { _stack.push_back(std::move(object)); }
    std::vector<T>& GetAll() { return _stack; }
    void Clear() { _stack.clear(); }

private:
    Callback<T()> _funNew;
    Callback<void(T&)> _actReset;
    std::vector<T> _stack;
};

} // namespace mirvel
