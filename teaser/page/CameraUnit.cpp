/*
 * Keeps cameras by name and uses them to move the lobby in and out of view. Create only sets the
 * name; the camera enters the map in OnStart, and until then a lookup gives null.
 */
#include "teaser/page/CameraUnit.h"

#include "teaser/page/ToolkitStage.h"

namespace mirvel::teaser {
namespace {

constexpr Vec2 ORIGIN{0, 0};
constexpr Vec2 STAGE_CAMERA_HOME{2.3325f, -5};
constexpr Vec2 PARKED{0, 500};

Camera* Registered(const std::string& id) {
    const auto found = CameraUnit::cameraDic.find(id);
    return found == CameraUnit::cameraDic.end() ? nullptr : found->second.get();
}

void Show(Camera* camera, bool show, Vec2 home) {
    if (!camera)
        return;
    camera->SetEnabled(show);
    camera->object().localPosition = show ? home : PARKED;
}

} // namespace

Camera& CameraUnit::Create(const char* id, int order) {
    SceneObject& object = SceneObject::Create(id);
    object.Add<CameraUnit>().unitID = id;
    return object.Add<Camera>(order);
}

void CameraUnit::SetLobbyCamera(bool show) {
    // Without the lobby's main camera nothing changes, the stage included.
    if (!Registered(LOBBY_MAIN))
        return;
    Show(Registered(LOBBY_MAIN), show, ORIGIN);
    Show(Registered(LOBBY_STAGE), show, STAGE_CAMERA_HOME);
    if (auto* stage = SceneObject::FindOfType<ToolkitStage>())
        stage->object().localPosition = show ? ORIGIN : PARKED;
}

Camera* CameraUnit::SetMainCamera(bool) {
    return Registered(MENU_MAIN);
}

void CameraUnit::OnStart() {
    // A later camera of the same name replaces the earlier entry, as when a scene is opened again.
    cameraDic[unitID] = object().Get<Camera>();
}

} // namespace mirvel::teaser
