#pragma once

#include "engine/loop/Routine.h"
#include "platform/native_ads/NativeAdPanel.h"
#include "platform/native_ads/VymNaviteAdData.h"

namespace mirvel {

// What the two native-ad views share. For hosts that do not draw ads themselves, a view shows the material they
// send, one ad at a time, and reports the impression, clicks and the close back to them.
// It builds its widgets when it is created, under its own object, which must carry a canvas.
class NativeAdView : public Behaviour {
public:
    const NativeAdPanel& panel() const { return _panel; }
    // Of the ad that was shown last, also after it has closed.
    const std::string& adId() const { return _adId; }

    void clickNativeBtn();
    void onNativeDownload();
    void clickNativeCloseBg();
    void clickNativeTextGroup();
    void onNativeClose();
    // The host's own take-down, which is not reported.
    void onCallNativeClose();
    // Empties the view and drops the downloads that are under way.
    virtual void infoNative();

protected:
    struct Manner {
        std::string_view reportPrefix;
        bool logsDownloads = false; // Their failures are always logged.
        bool showsAllThree = false; // Otherwise only the first of three pictures.
    };

    explicit NativeAdView(Manner manner) : _manner(manner) {}

    // `root` is what shows and hides the ad as a whole; without one that is the panel.
    void BuildPanel(SceneObject* root = nullptr);
    SceneObject& root() const { return *_root; }
    void WireCard(widgets::Button& card, widgets::Button& closeArea, widgets::Button& closeIcon);

    void ShowTexts(const VymNaviteAdItem& item);
    void Configure(widgets::Button& closeArea, const VymADConfig& config);
    // False when the item lacks a picture that its kind cannot do without.
    bool ShowMaterial(const VymNaviteAdItem& item);
    void ShowPicture(const std::string& url, widgets::Image& image);
    void Reveal(const VymNaviteAdItem& item);

private:
    void Report(std::string_view what) const;
    void ShowThreePictures(const std::vector<std::string>& urls);
    Routine DonwoladPic(std::string url, Weak<widgets::Image> image);
    void LogDownloadStep(const std::string& line) const;
    void LogDownloadFailure(const std::string& error) const;

    Manner _manner;
    NativeAdPanel _panel;
    SceneObject* _root = nullptr;
    bool _adTextGroupBtn = false;
    bool _adCloseIconBtn = false;
    std::string _adId;
};

} // namespace mirvel
