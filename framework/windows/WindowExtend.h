#pragma once

#include <string>

#include "engine/audio/Audio.h"
#include "framework/windows/WindowManager.h"
#include "ui/toolkit/root/Window.h"

namespace mirvel {

class Graph;

enum class FitScreen { None, Center, FullScreen };
enum class FadeInType { None, ScaleIn, UpIn, DownIn, LeftIn, RightIn };
enum class FadeOutType { None, ScaleOut, UpOut, DownOut, LeftOut, RightOut };

// The base of every screen and dialog. Only WindowManager makes and closes them.
// A subclass takes its open values and sets its options in the constructor, and builds itself in OnInit:
//
//   AskWindow::AskWindow(std::string text, Action onConfirm) : ... { modal = true; }
//   void AskWindow::OnInit() {
//       WindowExtend::OnInit();
//       _uiPanel = content<UIAskWindow>();
//       ...
//
// Listeners, timers, tweens and routines that are bound to the window end when it is disposed.
class WindowExtend : public Window {
public:
    static inline float fadeInDuration = 0.5f;
    static inline float fadeOutDuration = 0.3f;
    static inline AudioClip::Ref openAudio;
    static inline AudioClip::Ref closeAudio;
    static inline Action calleeWindowOpen;
    static inline Action calleeWindowClose;

    void Dispose() override;

    virtual void Close() { Close(false); }
    void Close(bool onlyHide);

    const std::string& uuid() const { return _uuid; }
    // Both are known from OnInit on.
    const WindowInfo& windowInfo() const { return *_windowInfo; }
    WindowId windowId() const;
    bool isTopWindow() const { return isTop(); }

    FitScreen fitType = FitScreen::Center;
    // A backdrop of the window's own. Most windows set the toolkit's `modal` instead, whose dimming an alpha of 0
    // turns off too.
    bool useModal = false;
    float modalAlpha = 0.4f;
    bool closeWhenClickModal = false;
    FadeInType fadeInType = FadeInType::None;
    Ease fadeInEase = Ease::BackOut;
    FadeOutType fadeOutType = FadeOutType::None;
    Ease fadeOutEase = Ease::BackIn;
    bool playAudio = false;
    bool onlyHideWhenClose = false;
    bool closeWhenEscape = false;

    Signal<> onOpened; // As the show animation starts.
    Signal<> onClosed; // After it has left the stage.

protected:
    WindowExtend();

    template <class Frame>
    Frame* content() const {
        return static_cast<Frame*>(contentPane());
    }

    void OnInit() override;
    void DoShowAnimation() override;
    void OnShown() override;
    void OnUpdate() override;
    void DoHideAnimation() override;
    void OnHide() override;

    // Shows a window that was only hidden.
    virtual void ReShow(const OpenValues& values);
    virtual void OnModalLayerClick();
    // The handler of "btnClose" in the content's child "frame".
    virtual void OnCloseBtnClick() { Close(); }

    void StandScaleFadeIn();
    // Calls OnStandFadeOut when it is over.
    void StandScaleFadeOut();
    virtual void OnStandFadeOut() {}

    Weak<Graph> modalLayer;

private:
    friend class WindowManager;

    void Attach(const WindowInfo& info);
    void InitLayout();
    void InitModalLayer();
    void OnModalSizeChanged();
    void InitWindowBaseFrame();
    void FadeInComplete();
    void FadeOutComplete();
    void ReleaseModalLayer();
    void ReleaseFadeTweener();

    std::string _uuid;
    const WindowInfo* _windowInfo = nullptr; // The table is never changed.
    Tween _alphaTweener;
    Tween _fadeInTweener;
    Tween _fadeOutTweener;
};

} // namespace mirvel
