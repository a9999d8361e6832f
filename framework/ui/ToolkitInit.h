#pragma once

#include "framework/scene/Persistent.h"

namespace mirvel {

// Sets the UI toolkit up for this game: its rich text, its click sound and when that is muted.
class ToolkitInit : public Persistent<ToolkitInit> {
protected:
    void OnCreateFirst() override;
    void OnStart() override;

private:
    void OnMuteUpdate();
};

} // namespace mirvel
