/*
 * Connects the toolkit to the engine: a layer passes drawing, pointer and keyboard input on to the
 * root, and the engine's late update drives the windows. A window belongs either to the root,
 * where it shows, or to _hiddenWindows, and showing or hiding moves it between the two. One dimmer
 * serves all modal windows, so PlaceDimmer has to run after a change to which windows show or to
 * their order. The popup, the wait cover and the focus are weak references, which become empty
 * when their element is disposed.
 */
#include "ui/toolkit/root/UIRoot.h"

#include "engine/loop/Engine.h"
#include "engine/loop/Layer.h"
#include "ui/toolkit/controls/Graph.h"
#include "ui/toolkit/controls/TextInput.h"
#include "ui/toolkit/package/UIPackage.h"
#include "ui/toolkit/root/PointerRouter.h"
#include "ui/toolkit/root/UIConfig.h"

namespace mirvel {
namespace {

constexpr int POPUP_ORDER = 10000;
// Above POPUP_ORDER, so the wait cover lies over popups as well.
constexpr int MODAL_WAIT_ORDER = 20000;

} // namespace

// The root as the engine sees it.
class UIRoot::RootLayer : public Layer {
public:
    explicit RootLayer(UIRoot& root) : Layer(TOOLKIT_ORDER), _root(root) {}

    void Draw(Canvas& canvas) override { _root.Draw(canvas); }
    bool Takes(Vec2 position) override { return _root.HitTest(position) != nullptr; }
    void OnPointer(const PointerEvent& event) override {
        // Runs before the router's own hit test, so a popup closed by this press is no longer in
        // the chain that the router records.
        if (event.kind == PointerEvent::Kind::Press)
            _root.BeforePress(_root.HitTest(event.position));
        _root._pointer->Handle(event);
    }
    bool OnKey(Key key) override { return _root.focus() && _root.focus()->Press(key); }
    bool OnText(std::string_view text) override {
        TextInput* input = _root.focus();
        if (input)
            input->Type(text);
        return input != nullptr;
    }

private:
    UIRoot& _root;
};

UIRoot& UIRoot::inst() {
    static UIRoot root;
    return root;
}

UIRoot::UIRoot()
    : _hiddenWindows(std::make_unique<Component>()),
      _dimmer(Add<Graph>()),
      _pointer(std::make_unique<PointerRouter>(*this)),
      _layer(std::make_unique<RootLayer>(*this)) {
    SetSize(Screen::SIZE);
    // The root has no parent that could bring it on stage.
    SetOnStage(true);
    // Drawn once at full size; later only its visibility, alpha and place change.
    _dimmer->DrawRect(size(), "shade");
    _dimmer->SetVisible(false);
    Engine::onLateUpdate().Add({this, &UIRoot::Update});
    Engine::onShutdown().Add({this, &UIRoot::Shutdown});
}

UIRoot::~UIRoot() = default;

// Windows are freed but not disposed: what they do on closing (paying out, opening others) is not for now.
void UIRoot::Shutdown() {
    // The layer goes first, so no drawing or input reaches the root while it is emptied.
    _layer.reset();
    for (Component* holder : {static_cast<Component*>(this), _hiddenWindows.get()}) {
        for (Element* child : holder->children()) {
            // Letting go of an Owned would dispose the element. Releasing it into a plain
            // unique_ptr deletes it without that. The dimmer stays, because _dimmer is a bare
            // pointer to it.
            if (child != _dimmer)
                std::unique_ptr<Element>{holder->Take(*child).release()};
        }
    }
}

void UIRoot::Update() {
    // Works on a weak copy, because a window's step may hide or dispose any window. Windows that
    // are gone or off stage, such as those still loading, are skipped.
    std::vector<Weak<Window>> showing;
    std::ranges::copy(windows(), std::back_inserter(showing));
    for (const Weak<Window>& window : showing) {
        if (window && window->onStage())
            Guarded([&] { window->OnUpdate(); });
    }
    Guarded([this] { onUpdate.Emit(); });
}

std::vector<Window*> UIRoot::windows() const {
    std::vector<Window*> showing;
    for (Element* child : children()) {
        if (auto* window = child->As<Window>())
            showing.push_back(window);
    }
    return showing;
}

Window* UIRoot::GetTopWindow() const {
    const std::vector<Window*> showing = windows();
    return showing.empty() ? nullptr : showing.back();
}

void UIRoot::PlaceDimmer() {
    Window* top = nullptr;
    // Windows come lowest first, so the last modal one found is the topmost.
    for (Window* window : windows())
        top = window->modal ? window : top;
    _dimmer->SetVisible(top != nullptr);
    if (!top)
        return;
    _dimmer->SetAlpha(top->dimAlpha);
    _dimmer->SetSortingOrder(top->sortingOrder());
    SetChildIndex(*_dimmer, GetChildIndex(top));
}

void UIRoot::DrawContent(Canvas& canvas) {
    int first = 0;
    // Everything below the topmost window that covers the screen is left undrawn: with A, B and C,
    // where B covers, drawing starts at B.
    for (const Window* window : windows()) {
        if (window->CoversScreen())
            first = GetChildIndex(window);
    }
    DrawChildren(canvas, first);
}

void UIRoot::ShowModalWait() {
    // Built into the hidden holder, which owns it until Adopt moves it. If there is no address or
    // the build fails, nothing is shown.
    if (!_modalWait && !UIConfig::modalWaitUrl.empty())
        _modalWait = _hiddenWindows->AddChild(UIPackage::CreateObject(UIConfig::modalWaitUrl));
    if (!_modalWait)
        return;
    _modalWait->SetSortingOrder(MODAL_WAIT_ORDER);
    _modalWait->MakeFullScreen();
    _modalWait->SetProperty("opaque", {"true"});
    Adopt(*_modalWait);
}

void UIRoot::CloseModalWait() {
    // Moved back instead of disposed, so the next ShowModalWait can use it again.
    if (modalWaiting())
        _hiddenWindows->Adopt(*_modalWait);
}

bool UIRoot::modalWaiting() const {
    return _modalWait && _modalWait->onStage();
}

void UIRoot::ShowPopup(Owned<Element> popup, const Element& anchor) {
    // There is only one popup at a time.
    HidePopup();
    const Rect above = anchor.RootBounds();
    // Kept on the screen: with a height of 1000, a popup of 300 under an anchor ending at 800 is
    // placed at 700. One larger than the screen starts at 0, so its top left corner stays visible.
    popup->SetPosition(glm::max(glm::min(Vec2(above.x, above.bottom()), size() - popup->size()), Vec2()));
    popup->SetSortingOrder(POPUP_ORDER);
    _popup = AddChild(std::move(popup));
}

void UIRoot::HidePopup() {
    if (_popup)
        _popup->Dispose();
}

void UIRoot::BeforePress(Element* target) {
    // A press inside the popup leaves it open.
    if (!target || !target->IsWithin(_popup))
        HidePopup();
    // Pressing anything but a text input takes the focus away.
    SetFocus(target ? target->As<TextInput>() : nullptr);
}

Vec2 UIRoot::touchPosition() const {
    return _pointer->position();
}

Element* UIRoot::touchTarget() {
    return HitTest(touchPosition());
}

bool UIRoot::touching() const {
    return _pointer->touching();
}

void UIRoot::CancelClick() {
    _pointer->CancelClick();
}

void UIRoot::StopDrag() {
    _pointer->StopDrag();
}

TextInput* UIRoot::focus() const {
    // An input that is hidden counts as unfocused, but is remembered and has the focus again once
    // it shows.
    return _focus && _focus->IsShownOnStage() ? _focus->As<TextInput>() : nullptr;
}

void UIRoot::SetFocus(TextInput* input) {
    TextInput* before = focus();
    // Changed before the event goes out, so a handler that asks for the focus gets the new one.
    // Setting the same input again sends nothing.
    _focus = input;
    if (before && before != input)
        before->Emit(before->onFocusOut);
}

} // namespace mirvel
