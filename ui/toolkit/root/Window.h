#pragma once

#include "ui/toolkit/core/Component.h"

namespace mirvel {

// What a window needs loaded before it can be built.
class UISource {
public:
    virtual ~UISource() = default;
    virtual void Load(Action onLoaded) = 0;
};

// A screen or dialog. The root owns it from UIRoot::AddWindow until it is disposed, shown or not.
//
//   Show: on top of the root -> (first time: source loaded, OnInit) -> on stage -> DoShowAnimation -> OnShown
//   Hide: DoHideAnimation -> HideImmediately -> off stage -> OnHide
//
// Disposing a window that shows takes it away without OnHide.
class Window : public Component {
public:
    void Dispose() override;

    void Show();
    void Hide();
    void HideImmediately();
    void BringToFront();
    bool isShowing() const;
    bool isTop() const;

    // The topmost modal window has a layer beneath it that dims by dimAlpha and blocks touches.
    bool modal = false;
    float dimAlpha = 0.55f;
    bool bringToFrontOnClick;

    Component* contentPane() const { return _contentPane; }
    // The window takes the content's size; from then on the content follows the window's.
    void SetContentPane(Owned<Component> content);
    // The content's child "frame", or null.
    Component* frame() const;
    void SetUISource(std::unique_ptr<UISource> source) { _source = std::move(source); }

protected:
    Window();

    virtual void OnInit() {}
    virtual void DoShowAnimation() { OnShown(); }
    virtual void OnShown() {}
    virtual void OnUpdate() {} // Every frame while it is showing.
    virtual void DoHideAnimation() { HideImmediately(); }
    virtual void OnHide() {}

    void SetOnStage(bool onStage) override;

private:
    friend class UIRoot;
    enum class Phase { New, Loading, Building, Ready };

    void Build();
    bool CoversScreen() const;

    Phase _phase = Phase::New;
    Component* _contentPane = nullptr;
    std::unique_ptr<UISource> _source;
};

} // namespace mirvel
