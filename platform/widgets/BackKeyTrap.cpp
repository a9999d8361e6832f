#include "platform/widgets/BackKeyTrap.h"

namespace mirvel {

class BackKeyTrap::Sheet : public Layer {
public:
    Sheet(int order, Action onBack) : Layer(order), _onBack(std::move(onBack)) {}

    void Draw(Canvas&) override {}

    // The callback may close the dialog and this sheet with it.
    bool OnKey(Key key) override {
        if (key == Key::Escape)
            _onBack();
        return true;
    }

private:
    Action _onBack;
};

void BackKeyTrap::OnEnable() {
    _layer = std::make_unique<Sheet>(_order, _onBack);
}

void BackKeyTrap::OnDisable() {
    _layer.reset();
}

} // namespace mirvel
