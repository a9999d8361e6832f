#pragma once

#include "engine/scene/Template.h"

// Small behaviours that a scene may place on its canvas.
namespace mirvel {

// Asks for a native ad every `interval` seconds for the rest of the run. Only the first to start stays.
class NativeTimer : public Behaviour {
public:
    int interval = 30;
    bool blackAD = false;
    Template::Ref panel; // Shown with each ad, when set.

protected:
    void OnStart() override;

private:
    void Show();
    void ScheduleShow();

    static inline bool _existTimer = false;
    Weak<SceneObject> _panelShowing;
};

// A notice that shows for three seconds, once per run.
class Advice : public Behaviour {
protected:
    void OnStart() override;

private:
    void Hide() { object().SetActive(false); }
};

// Shows its object only on channels that want ads marked.
class ADIcon : public Behaviour {
protected:
    void OnEnable() override;
};

} // namespace mirvel
