#pragma once

#include <optional>

#include "UI/Moonie/imaPlayer.h"
#include "engine/loop/Routine.h"
#include "engine/scene/HostedObject.h"
#include "engine/scene/Template.h"
#include "games/escape_moonie/model/moonie/MoonieLattice.h"

namespace mirvel::UI::Moonie {

// The figure, as large as a cell. It owns the trail effect that it draws in `shdow`.
class UIimaPlayer : public UIimaPlayerFields {
public:
    // "Prefabs/Moonie/Moonie_T1" to 5: a trail as the first child, and sparks as the second.
    static void RegisterTrails();

    void Dispose() override;

    // The look at once, and its trail a little later.
    void SetType(int figureType);
    // Hides the trail for a moment, so that a jump leaves no streak.
    void lineShow();
    void SetTrailShown(bool shown);
    void Bump(moonie::MoveDirection direction);

protected:
    void ConstructFromXML() override;

private:
    void OnTrailLoaded(const Template::Ref& effect);
    Routine ShowTrailSoon();
    void PlaceTrail();
    void DrawTrail(Canvas& canvas) const;

    std::optional<HostedObject> _wraLine;
};

} // namespace mirvel::UI::Moonie
