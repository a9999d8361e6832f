#pragma once

#include "engine/scene/Template.h"

// Two small scene widgets that only the host's answers drive.
namespace mirvel {

// A cover that a scene may keep over an ad until the host takes it away.
class JADMask : public Behaviour {
public:
    Weak<SceneObject> View;

    // Hides the view, whatever the text.
    void Show(std::string_view val);

protected:
    void OnStart() override { Show(""); }
};

// Starts the promotion that the host names (see JOperate) as a child of its own object.
class JOperateFunction : public Behaviour {
public:
    Template::Ref LBR;
    Template::Ref RP;

    void AcceptOperate(std::string_view type);

private:
    void Begin(const Template::Ref& promotion, std::string_view logLine);
};

} // namespace mirvel
