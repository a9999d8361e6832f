#include "platform/widgets/BackKeyTrap.h"

#include "engine/loop/Engine.h"

namespace mirvel {

class BackKeyTrap::Sheet : public Layer {
public:
    Sheet(int order, Action onBack) : Layer(order), _onBack(std::move(onBack)) {}

    void Close() { EndLife(); }
    void Draw(Canvas&) override {}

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

// The back key may be what closes the dialog, so the sheet must outlive this call.
void BackKeyTrap::OnDisable() {
    static_cast<Sheet&>(*_layer).Close();
    Engine::Retire(std::move(_layer));
}

} // namespace mirvel
