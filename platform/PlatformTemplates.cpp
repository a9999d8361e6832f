/*
 * Registers the builders from which the scene's ad objects are made: two canvases with a view
 * each, and two empty objects.
 */
#include "platform/PlatformTemplates.h"

#include "engine/widgets/WidgetCanvas.h"
#include "platform/native_ads/ADCanvasIconInfo.h"
#include "platform/native_ads/ADCanvasInfo.h"
#include "platform/store_ads/AdAgent.h"
#include "platform/store_ads/FBNativePreloader.h"

namespace mirvel {
namespace {

// Places the ad canvases two orders below the host's layer.
constexpr int AD_ORDER = Layer::HOST_ORDER - 2;

// The two canvases differ only in their view, which is the template argument.
template <class View>
void BuildAdCanvas(SceneObject& root) {
    root.Add<widgets::WidgetCanvas>(AD_ORDER);
    root.Add<View>();
}

} // namespace

void PlatformTemplates::Register() {
    Template::Register(AD_CANVAS, &BuildAdCanvas<ADCanvasInfo>);
    Template::Register(AD_ICON_CANVAS, &BuildAdCanvas<ADCanvasIconInfo>);
    // An ad network brings the contents of these two.
    Template::Register(FBNativePreloader::PANEL_TEMPLATE, [] {});
    Template::Register(AdAgent::EVENT_RECEIVER_TEMPLATE, [] {});
}

} // namespace mirvel
