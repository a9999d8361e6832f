#pragma once

#include "ui/toolkit/root/Window.h"

namespace mirvel {

class Graph;
class Layer;
class PointerRouter;
class TextInput;

// The toolkit's stage: one screen-sized component that outlives every scene and holds the windows.
// Making it inactive hides the whole toolkit.
class UIRoot : public Component {
public:
    static UIRoot& inst();
    ~UIRoot() override;

    // The window stays hidden until its Show.
    template <class T>
    T* AddWindow(Owned<T> window) {
        return _hiddenWindows->AddChild(std::move(window));
    }
    // The showing windows, lowest first.
    std::vector<Window*> windows() const;
    Window* GetTopWindow() const;

    // The cover is made once and kept, so it still shows after its package is removed.
    void ShowModalWait();
    void CloseModalWait();
    bool modalWaiting() const;

    // Shown below its anchor until the next press outside it.
    void ShowPopup(Owned<Element> popup, const Element& anchor);
    void HidePopup();

    // The finger, in root space, and what lies under it now.
    Vec2 touchPosition() const;
    Element* touchTarget();
    bool touching() const;
    // The running press will not end in a click.
    void CancelClick();
    void StopDrag();

    TextInput* focus() const;
    void SetFocus(TextInput* input);

    // Every frame, after the windows' own step.
    Signal<> onUpdate;

    void DrawContent(Canvas& canvas) override;

private:
    friend class Window;
    class RootLayer;

    UIRoot();
    void Update();
    void Shutdown();
    void BeforePress(Element* target);
    void PlaceDimmer();

    std::unique_ptr<Component> _hiddenWindows;
    Graph* _dimmer;
    Weak<Element> _modalWait;
    Weak<Element> _popup;
    Weak<Element> _focus;
    std::unique_ptr<PointerRouter> _pointer;
    std::unique_ptr<Layer> _layer;
};

} // namespace mirvel
