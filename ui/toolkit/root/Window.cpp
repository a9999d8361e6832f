/*
 * Runs the life of a window: Show moves it under the root and the first time loads its source and
 * builds it, and hiding moves it back to the root's hidden holder. Being under the root and being
 * on stage are separate states, since a window waits off stage until its phase is Ready. Each
 * change to what shows is followed by PlaceDimmer.
 */
#include "ui/toolkit/root/Window.h"

#include "engine/core/Log.h"
#include "ui/toolkit/root/UIConfig.h"
#include "ui/toolkit/root/UIRoot.h"

namespace mirvel {

Window::Window() : bringToFrontOnClick(UIConfig::bringWindowToFrontOnClick) {
    onTouchBegin.Add({this, [this] {
                          if (bringToFrontOnClick)
                              BringToFront();
                      }});
}

void Window::Dispose() {
    if (IsDisposed())
        return;
    Component::Dispose();
    UIRoot::inst().PlaceDimmer();
}

void Window::Show() {
    if (IsDisposed())
        return;
    // For a window that already shows, this brings it to the top; BringToFront relies on it.
    UIRoot::inst().Adopt(*this);
    UIRoot::inst().PlaceDimmer();
    if (_phase != Phase::New)
        return;
    // Set before loading starts, so another Show in the meantime does not load again.
    _phase = Phase::Loading;
    if (_source)
        _source->Load({this, &Window::Build});
    else
        Build();
}

void Window::Build() {
    _phase = Phase::Building;
    // A window that failed half-way still shows, so that it can be closed like any other.
    Guarded([this] { OnInit(); });
    // OnInit may have disposed the window.
    if (IsDisposed())
        return;
    _phase = Phase::Ready;
    // OnInit may have changed modal or dimAlpha, which the dimmer reads only when it is placed.
    UIRoot::inst().PlaceDimmer();
    // A window hidden while loading is finished but stays off stage.
    if (isShowing())
        SetOnStage(true);
}

void Window::SetOnStage(bool onStage) {
    if (this->onStage() == onStage || (onStage && _phase != Phase::Ready))
        return;
    Component::SetOnStage(onStage);
    if (onStage && isShowing())
        DoShowAnimation();
}

void Window::Hide() {
    if (isShowing())
        DoHideAnimation();
}

void Window::HideImmediately() {
    if (!isShowing())
        return;
    UIRoot& root = UIRoot::inst();
    root._hiddenWindows->Adopt(*this);
    root.PlaceDimmer();
    // Last, because the handler may dispose the window.
    OnHide();
}

void Window::BringToFront() {
    if (isShowing())
        Show();
}

bool Window::isShowing() const {
    return parent() == &UIRoot::inst();
}

bool Window::isTop() const {
    return UIRoot::inst().GetTopWindow() == this;
}

void Window::SetContentPane(Owned<Component> content) {
    if (_contentPane)
        RemoveChild(*_contentPane);
    _contentPane = AddChild(std::move(content));
    if (!_contentPane)
        return;
    SetSize(_contentPane->size());
    _contentPane->AddRelation(*this, Relation::Size);
}

Component* Window::frame() const {
    return _contentPane ? _contentPane->GetChild<Component>("frame") : nullptr;
}

bool Window::CoversScreen() const {
    // Decides whether the root may skip drawing what lies below, so one translucent part or a
    // slight difference in bounds is enough to say no.
    return _contentPane && _contentPane->IsShownOnStage() && alpha() >= 1 && _contentPane->alpha() >= 1 &&
           _contentPane->background().color().a >= 1 && _contentPane->RootBounds() == UIRoot::inst().box();
}

} // namespace mirvel
