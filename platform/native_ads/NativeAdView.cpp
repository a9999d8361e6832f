/*
 * Takes one ad at a time from display to close. A subclass builds the panel once, then for each ad
 * clears the view, fills in texts and settings, shows the material and calls Reveal. Pictures
 * arrive later, each through its own DonwoladPic routine, so the ad can be on screen before they
 * are. Reveal stores the id that later reports carry, while Configure sets the two flags that
 * decide whether the caption and the close area count as clicks on the ad. infoNative resets the
 * flags, widgets and routines but keeps the id.
 */
#include "platform/native_ads/NativeAdView.h"

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "platform/channel/ClientIdeSystem.h"

namespace mirvel {
namespace {

constexpr Color CLOSE_AREA_COLOR = Color::Bytes(0, 255, 34);

} // namespace

// This must run before any other method that uses _root or _panel, including onCallNativeClose.
void NativeAdView::BuildPanel(SceneObject* root) {
    _panel = NativeAdPanel::Build(root ? *root : object());
    _root = root ? root : &_panel.NativeAd->object();
    WireCard(*_panel.NativeAd, *_panel.AdCloseBtn, *_panel.AdCloseIcon);
    _panel.AdTextGroup->onClick.Add({this, &NativeAdView::clickNativeTextGroup});
    _panel.AdBtn->onClick.Add({this, &NativeAdView::onNativeDownload});
}

// Called once for each form of the ad, so that all forms share the same handlers and the same
// current id.
void NativeAdView::WireCard(widgets::Button& card, widgets::Button& closeArea, widgets::Button& closeIcon) {
    card.onClick.Add({this, &NativeAdView::clickNativeBtn});
    closeArea.onClick.Add({this, &NativeAdView::clickNativeCloseBg});
    closeIcon.onClick.Add({this, &NativeAdView::onNativeClose});
}

// The caption and the close area also end up here when their flags are set. Until a first ad has
// been revealed the id is empty and nothing is reported.
void NativeAdView::clickNativeBtn() {
    Log::Info("点击广告");
    if (!_adId.empty())
        Report("reportAdClick");
}

void NativeAdView::onNativeDownload() {
    Log::Info("点击下载按钮");
    if (!_adId.empty())
        Report("startDownload");
}

// The press is only logged unless the host's closeBgBtn setting makes it count as a click on the
// ad. Taking the ad down is the close icon's task.
void NativeAdView::clickNativeCloseBg() {
    Log::Info("点击关闭");
    if (_adCloseIconBtn)
        clickNativeBtn();
}

void NativeAdView::clickNativeTextGroup() {
    Log::Info("点击文字");
    if (_adTextGroupBtn)
        clickNativeBtn();
}

void NativeAdView::onNativeClose() {
    Log::Info("关闭广告");
    // The id survives the take-down, so the report that follows still names the closed ad.
    onCallNativeClose();
    Report("reportAdclose");
}

void NativeAdView::onCallNativeClose() {
    _root->SetActive(false);
    // The call is virtual, so a subclass with widgets of its own clears them here too.
    infoNative();
}

void NativeAdView::infoNative() {
    // Downloads stop first, so that a late picture of the old ad cannot land in a widget that the
    // next one uses.
    StopRoutines(this);
    _adTextGroupBtn = false;
    _adCloseIconBtn = false;
    for (widgets::Widget* group : std::initializer_list<widgets::Widget*>{_panel.AdImageGroup, _panel.AdSmallGroup,
                                                                          _panel.AdThreeGroup, _panel.AdVideoGroup})
        group->object().SetActive(false);
    for (widgets::Text* text : {_panel.AdSourceText, _panel.AdBtnText, _panel.AdTitle})
        text->text.clear();
    for (widgets::Image* image : {_panel.Advideo, _panel.AdImage, _panel.AdSmallImage, _panel.AdThreeGroup})
        image->picture = nullptr;
    for (widgets::Image* image : _panel.AdThreeImages)
        image->picture = nullptr;
}

void NativeAdView::ShowTexts(const VymNaviteAdItem& item) {
    _panel.AdSourceText->text = item.source;
    _panel.AdTitle->text = item.title;
}

void NativeAdView::Configure(widgets::Button& closeArea, const VymADConfig& config) {
    // Negative sizes become zero: a width of -5 with a height of 40 gives an area of 0 by 40.
    closeArea.size = glm::max(Vec2(config.closeBtnWidth, config.closeBtnHeight), Vec2(0));
    // The host counts y downwards and the scene upwards, so a closePosY of 30 becomes -30.
    closeArea.object().localPosition = Vec2(config.closePosX, config.closePosY) * Vec2(1, -1);
    // The area is solid green for a test ad and fully transparent otherwise.
    closeArea.color = CLOSE_AREA_COLOR.WithAlpha(config.isTest ? 1 : 0);
    _adTextGroupBtn = config.isTextBtn;
    _adCloseIconBtn = config.closeBgBtn;
}

bool NativeAdView::ShowMaterial(const VymNaviteAdItem& item) {
    // Shows the frame as soon as the download has been requested, without waiting for the picture.
    // Without an address the frame stays hidden.
    const auto showIn = [&](widgets::Widget& group, widgets::Image& image) {
        if (item.firstUrl().empty())
            return false;
        ShowPicture(item.firstUrl(), image);
        group.object().SetActive(true);
        return true;
    };
    switch (item.material()) {
        case AdMaterial::LargePicture:
            return showIn(*_panel.AdImageGroup, *_panel.AdImage);
        case AdMaterial::VideoCover:
            return showIn(*_panel.AdVideoGroup, *_panel.Advideo);
        case AdMaterial::SmallPicture:
            LogDownloadStep("加载小图");
            // The result is dropped on purpose of the rule here: a small picture without an
            // address leaves its frame hidden, but the ad still shows with its texts.
            showIn(*_panel.AdSmallGroup, *_panel.AdSmallImage);
            return true;
        case AdMaterial::ThreePictures:
            if (item.imgUrlList.empty())
                return false;
            ShowThreePictures(item.imgUrlList);
            return true;
        // An item without material is accepted too and appears with its texts alone.
        case AdMaterial::None:
            break;
    }
    return true;
}

// The list must not be empty, which ShowMaterial checks before the call. When all three are
// wanted, the first picture also serves as the backdrop.
void NativeAdView::ShowThreePictures(const std::vector<std::string>& urls) {
    if (_manner.showsAllThree)
        ShowPicture(urls.front(), *_panel.AdThreeGroup);
    // Five addresses fill the three slots and two fill only two; without showsAllThree just the
    // first slot is used.
    const size_t count = _manner.showsAllThree ? std::min(urls.size(), _panel.AdThreeImages.size()) : 1;
    for (size_t index = 0; index < count; ++index)
        ShowPicture(urls[index], *_panel.AdThreeImages[index]);
    _panel.AdThreeGroup->object().SetActive(true);
}

void NativeAdView::ShowPicture(const std::string& url, widgets::Image& image) {
    // Other schemes are refused before a request is made. The caller is not told, so its frame can
    // show without a picture.
    if (url.starts_with("http://") || url.starts_with("https://"))
        StartRoutine(this, DonwoladPic(url, &image));
    else
        LogDownloadFailure("not a web address: " + url);
}

void NativeAdView::Reveal(const VymNaviteAdItem& item) {
    _root->SetActive(true);
    // The id must be set before the report, which sends it along.
    _adId = item.adId;
    Report("reportAdShow");
}

void NativeAdView::Report(std::string_view what) const {
    // The icon view's prefix turns "reportAdShow" into "icon_reportAdShow"; an empty prefix leaves
    // the name as it is.
    ClientIdeSystem::Control(fmt::format("{}{}", _manner.reportPrefix, what), _adId);
}

// The address is copied and the image held weakly, because the routine is suspended between frames
// and either original may be gone when it resumes. A failed request or unreadable picture ends it
// with the image unchanged.
Routine NativeAdView::DonwoladPic(std::string url, Weak<widgets::Image> image) {
    LogDownloadStep("开始加载图片" + url);
    WebRequest request = WebRequest::Get(url);
    LogDownloadStep("请求中");
    do
        co_await NextFrame();
    while (!request.IsDone());
    LogDownloadStep("请求完毕True");

    if (!request.response().error.empty())
        co_return LogDownloadFailure(request.response().error);
    const auto picture = Picture::FromBytes(request.response().body);
    if (!picture)
        co_return LogDownloadFailure(picture.error());
    if (image)
        image->picture = *picture;
    LogDownloadStep("图片加载完成");
}

void NativeAdView::LogDownloadStep(const std::string& line) const {
    if (_manner.logsDownloads)
        Log::Info("{}", line);
}

// A view that logs every step reports a failure as one more of them.
void NativeAdView::LogDownloadFailure(const std::string& error) const {
    Log::Write(_manner.logsDownloads ? LogLevel::Info : LogLevel::Error, error + "-----------------");
}

} // namespace mirvel
