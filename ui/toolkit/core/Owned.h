#pragma once

#include <memory>

namespace mirvel {

class Element;

struct ElementDisposer {
    void operator()(Element* element) const;
};

// The one owner of an element: its parent, or whoever holds it while it has none.
// Letting go disposes the element; its memory is freed when the frame ends.
template <class T>
using Owned = std::unique_ptr<T, ElementDisposer>;

template <class T, class... Args>
Owned<T> MakeOwned(Args&&... args) {
    return Owned<T>(std::make_unique<T>(std::forward<Args>(args)...).release());
}

// Null, and the element disposed, when it is no T.
template <class T, class Base>
Owned<T> OwnedAs(Owned<Base> element) {
    return Owned<T>(dynamic_cast<T*>(element.get()) ? static_cast<T*>(element.release()) : nullptr);
}

} // namespace mirvel
