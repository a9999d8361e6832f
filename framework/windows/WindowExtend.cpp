/*
 * Takes a window through its time on the stage: it builds and fits the content, fades it in,
 * answers the close button, the backdrop and the escape key, and fades it out. The manager calls
 * Attach before Show, because OnInit makes the content from the row that Attach stores.
 * DoShowAnimation emits onOpened, on which the manager marks the window as opened; OnHide emits
 * onClosed and then disposes the window unless it is only to be hidden. Closing from inside goes
 * through WindowManager::Close, so the manager's phase stays in step.
 */
#include "framework/windows/WindowExtend.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/system/Clock.h"
#include "framework/screen/PlatformTool.h"
#include "framework/sound/SoundTool.h"
#include "framework/windows/WindowInfo.h"
#include "framework/windows/WindowResource.h"
#include "ui/toolkit/controls/Graph.h"
#include "ui/toolkit/motion/UITimers.h"
#include "ui/toolkit/root/UIRoot.h"

namespace mirvel {

namespace {

constexpr float STAND_SCALE_SECONDS = 0.33f;
constexpr float STAND_ALPHA_SECONDS = 0.17f;
constexpr float STAND_FADE_OUT_SECONDS = 0.4f;
constexpr Vec2 CENTER_PIVOT{0.5f, 0.5f};

std::string NewUuid() {
    static Random random(Clock::UtcMilliseconds()); // Its own, so that windows do not shift the game's chance.
    return fmt::format("{:016x}{:016x}", random.Next(), random.Next());
}

// Where sliding content is while off the screen. Both kinds of fade list Up, Down, Left and Right last.
std::optional<Vec2> OffScreen(ScopedEnum auto fadeType) {
    constexpr Vec2 DIRECTIONS[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    const auto index = static_cast<size_t>(ToInt(fadeType) - ToInt(FadeInType::UpIn));
    // Up has the value 2 in both enums and gives index 0; LeftIn, with 4, gives index 2, which on
    // a root of 1000 by 600 is (-1000, 0). None and ScaleIn lie below Up, and their negative
    // difference wraps to a huge size_t that fails the bounds check.
    return index < std::size(DIRECTIONS) ? std::optional(DIRECTIONS[index] * UIRoot::inst().size()) : std::nullopt;
}

} // namespace

WindowExtend::WindowExtend() : _uuid(NewUuid()) {
    bringToFrontOnClick = false;
}

void WindowExtend::Dispose() {
    // Cleared before the base tears the window down, so nothing emitted from there reaches a
    // listener. The manager can do without onClosed here: its list drops a window whose weak
    // pointer is empty.
    onOpened.Clear();
    onClosed.Clear();
    Window::Dispose();
}

void WindowExtend::Close(bool onlyHide) {
    onlyHideWhenClose = onlyHide;
    WindowManager::Close(_uuid, onlyHide);
}

WindowId WindowExtend::windowId() const {
    return _windowInfo->windowId;
}

void WindowExtend::Attach(const WindowInfo& info) {
    _windowInfo = &info;
    name = EnumName(info.windowId);
    if (modalAlpha == 0)
        dimAlpha = 0;
    SetUISource(std::make_unique<WindowResource>(info.packageName));
}

void WindowExtend::OnInit() {
    Owned<Component> skin = _windowInfo->createSkin();
    if (!skin) // The subclass's OnInit must not go on without its content.
        throw std::runtime_error(fmt::format("@WindowExtend can't make the frame of {}", windowId()));
    SetContentPane(std::move(skin));
    InitLayout();
    InitModalLayer();
    InitWindowBaseFrame();
}

void WindowExtend::InitLayout() {
    UIRoot& root = UIRoot::inst();
    if (fitType == FitScreen::Center) {
        CenterOnRoot();
        AddRelation(root, Relation::Center);
        AddRelation(root, Relation::Middle);
    } else if (fitType == FitScreen::FullScreen) {
        MakeFullScreen();
        AddRelation(root, Relation::Size);
    } else {
        Log::Warning("@WindowExtend unhandle fitType {}", fitType);
    }
}

void WindowExtend::InitModalLayer() {
    if (!useModal || modalLayer)
        return;
    // Index 0 puts the layer behind the content. OnHide disposes the layer, so ReShow comes here
    // again to make a new one.
    modalLayer = AddChild(MakeOwned<Graph>(), 0);
    modalLayer->name = "ModalLayer";
    modalLayer->DrawRect(UIRoot::inst().size(), Color::Black().WithAlpha(modalAlpha));
    modalLayer->AddRelation(UIRoot::inst(), Relation::Size);
    modalLayer->onSizeChanged.Add({this, &WindowExtend::OnModalSizeChanged});
    OnModalSizeChanged();
}

void WindowExtend::OnModalSizeChanged() {
    // The layer is as large as the root but placed in the window's own coordinates: in a window of
    // 400 by 300 its centre goes to (200, 150), so it reaches out evenly on all sides.
    modalLayer->SetCenter(size() / 2.0f);
}

void WindowExtend::InitWindowBaseFrame() {
    if (!frame())
        return;
    if (Element* btnClose = frame()->GetChild("btnClose"))
        btnClose->onClick.Add({this, &WindowExtend::OnCloseBtnClick});
    if (Element* imgBangs = frame()->GetChild("imgBangs"); imgBangs && fitType == FitScreen::FullScreen)
        imgBangs->SetHeight(PlatformTool::hasBangs ? PlatformTool::BANGS_HEIGHT : 0);
}

void WindowExtend::ReShow(const OpenValues&) {
    InitModalLayer();
    Show();
}

void WindowExtend::DoShowAnimation() {
    if (!contentPane()) // It never opens, so the manager drops it.
        return;
    // The manager's listener marks the window as opened here, and the caller's callback may then
    // close it at once. That is why disposal is checked before the animation touches the content.
    onOpened.Emit();
    calleeWindowOpen();
    if (playAudio)
        SoundTool::inst().PlaySoundEffect(openAudio);
    if (IsDisposed())
        return;
    if (fadeInType == FadeInType::None)
        return Window::DoShowAnimation();

    SetAlpha(0);
    _alphaTweener = TweenAlpha(1, {.seconds = fadeOutDuration, .ease = Ease::QuartOut});
    Component& pane = *contentPane();
    pane.SetTouchable(false);
    const TweenOptions options{.seconds = fadeInDuration, .ease = fadeInEase};
    if (fadeInType == FadeInType::ScaleIn) {
        pane.SetPivot(CENTER_PIVOT);
        pane.SetScale(0);
        _fadeInTweener = pane.TweenScale({1, 1}, options);
    } else if (const auto start = OffScreen(fadeInType)) {
        pane.SetPosition(*start);
        _fadeInTweener = pane.TweenMove({0, 0}, options);
    } else {
        Log::Warning("@WindowExtend->DoShowAnimation un handele FadeInType:{}", fadeInType);
        return FadeInComplete();
    }
    _fadeInTweener.OnComplete({this, &WindowExtend::FadeInComplete});
}

void WindowExtend::FadeInComplete() {
    contentPane()->SetTouchable(true);
    OnShown();
}

void WindowExtend::OnShown() {
    // Added only when the showing is over, so a click during the fade in closes nothing. The layer
    // is made anew after a hide, so the listener does not pile up.
    if (modalLayer)
        modalLayer->onClick.Add({this, &WindowExtend::OnModalLayerClick});
}

void WindowExtend::OnModalLayerClick() {
    if (closeWhenClickModal)
        Close(onlyHideWhenClose);
}

void WindowExtend::OnUpdate() {
    static int64_t answeredFrame = -1; // One press closes one window, not also the one it uncovers.
    // The exchange stands last so that only a window that passes the other tests claims the frame.
    // In frame 120 the top window finds an older number, stores 120 and closes; the window below
    // then finds 120 and stays.
    if (closeWhenEscape && Input::KeyPressed(Key::Escape) && isTopWindow() && onStage() &&
        std::exchange(answeredFrame, Time::frameCount()) != Time::frameCount())
        Close(onlyHideWhenClose);
}

void WindowExtend::DoHideAnimation() {
    if (fadeOutType == FadeOutType::None)
        return HideImmediately();

    // Closing may begin during the fade in, since the window already counts as opened then. Left
    // running, the old tweens would pull against the new ones.
    _fadeInTweener.Kill();
    _alphaTweener.Kill();
    _alphaTweener = TweenAlpha(0, {.seconds = fadeOutDuration, .ease = Ease::QuartIn});
    Component& pane = *contentPane();
    pane.SetTouchable(false);
    const TweenOptions options{.seconds = fadeOutDuration, .ease = fadeOutEase};
    if (fadeOutType == FadeOutType::ScaleOut) {
        pane.SetPivot(CENTER_PIVOT);
        _fadeOutTweener = pane.TweenScale({0, 0}, options);
    } else if (const auto end = OffScreen(fadeOutType)) {
        _fadeOutTweener = pane.TweenMove(*end, options);
    } else {
        Log::Warning("@WindowExtend->DoHideAnimation un handele fadeOutType:{}", fadeOutType);
        return FadeOutComplete();
    }
    _fadeOutTweener.OnComplete({this, &WindowExtend::FadeOutComplete});
}

void WindowExtend::FadeOutComplete() {
    contentPane()->SetTouchable(true);
    HideImmediately();
}

void WindowExtend::OnHide() {
    if (playAudio)
        SoundTool::inst().PlaySoundEffect(closeAudio);
    // Each opening of a multi-open id makes a new window, so a hidden one would not be reopened.
    // The flag is put right before onClosed, because the manager's listener reads it to keep or
    // forget the window.
    if (onlyHideWhenClose && _windowInfo->multiOpen) {
        Log::Error("@WindowExtend multi open window must be dispose when close!");
        onlyHideWhenClose = false;
    }
    ReleaseModalLayer();
    ReleaseFadeTweener();
    onClosed.Emit();
    calleeWindowClose();
    if (!onlyHideWhenClose && !IsDisposed())
        Dispose();
}

void WindowExtend::ReleaseModalLayer() {
    if (modalLayer)
        modalLayer->Dispose();
}

void WindowExtend::ReleaseFadeTweener() {
    // A window hidden before the timer ends must not get OnStandFadeOut afterwards.
    UITimers::inst().Remove({this, &WindowExtend::OnStandFadeOut});
    _alphaTweener.Kill();
    _fadeInTweener.Kill();
    _fadeOutTweener.Kill();
    if (fadeInType == FadeInType::None && fadeOutType == FadeOutType::None)
        return;
    // A window that is shown again starts from rest, whichever fade it comes back with.
    SetAlpha(1);
    if (Component* pane = contentPane()) {
        pane->SetTouchable(true);
        pane->SetScale(1);
        pane->SetPosition({0, 0});
    }
}

void WindowExtend::StandScaleFadeIn() {
    contentPane()->SetAlpha(0);
    contentPane()->TweenAlpha(1, {.seconds = STAND_ALPHA_SECONDS, .ease = Ease::Linear});
    contentPane()->TweenScale({1, 1}, {.seconds = STAND_SCALE_SECONDS, .ease = Ease::BackOut});
}

void WindowExtend::StandScaleFadeOut() {
    contentPane()->TweenScale({0, 0}, {.seconds = STAND_SCALE_SECONDS, .ease = Ease::BackIn});
    // The timer outlasts the scaling, 0.4 against 0.33 seconds, so the content has shrunk to
    // nothing when OnStandFadeOut runs. The base does nothing there; what follows is left to the
    // subclass.
    UITimers::inst().Add(STAND_FADE_OUT_SECONDS, 1, {this, &WindowExtend::OnStandFadeOut});
}

} // namespace mirvel
