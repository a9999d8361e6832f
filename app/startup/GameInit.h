#pragma once

#include "engine/core/Log.h"
#include "framework/scene/Persistent.h"

namespace mirvel {

// Brings the services up once per process, and passes on the back key, pausing and quitting.
// Its creation step loads only at once, so it does not depend on the other objects of the start scene.
class GameInit : public Persistent<GameInit> {
public:
    static void LoadGlobalAssets();

protected:
    void OnCreateFirst() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    static void OnLogCallback(const LogLine& line);
    static void RecordFirstAwake();
};

} // namespace mirvel
