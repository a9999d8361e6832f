#pragma once

#include "engine/widgets/Button.h"

namespace mirvel {

enum class BtnType { Privacy, Email, MoreGame, Logout };

// Wires the first button on or below its object to one of the host's services, and hides it on channels that
// do not offer that service. The e-mail button only shows the address, in the first text below the object.
class PlatformBtn : public Behaviour {
public:
    explicit PlatformBtn(BtnType btype) : _btype(btype) {}

    void ShowEmail(const std::string& mail);

protected:
    void OnStart() override;

private:
    void Offer(bool offered, Action onClick);

    BtnType _btype;
};

} // namespace mirvel
