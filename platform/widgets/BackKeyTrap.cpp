#include "platform/widgets/BackKeyTrap.h"

namespace mirvel {

class BackKeyTrap::Sheet : public Layer {
public:
    explicit Sheet(const BackKeyTrap& trap)
        : Layer(trap._order), _onBack(trap._onBack), _trapsOtherKeys(trap.trapsOtherKeys) {}

    void Draw(Canvas&) override {}

    // The callback may close the dialog and this sheet with it.
    bool OnKey(Key key) override {
        if (key != Key::Escape)
            return _trapsOtherKeys;
        _onBack();
        return true;
    }

private:
    Action _onBack;
    bool _trapsOtherKeys;
};

void BackKeyTrap::OnEnable() {
    _layer = std::make_unique<Sheet>(*this);
}

void BackKeyTrap::OnDisable() {
    _layer.reset();
}

} // namespace mirvel
