#pragma once

#include "engine/scene/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Scrollbar.h"

namespace mirvel::teaser {

// Runs the menu: fills the level grid, and answers the key offer and the settings. The scene owns the widgets.
class MenuControl : public Behaviour {
public:
    using Button = Weak<widgets::Button>;
    using Text = Weak<widgets::Text>;
    using Object = Weak<SceneObject>;

    static inline Weak<MenuControl> Instance;

    int MaxLevel = 0;
    Template::Ref levelButton; // Carries a btLevel.
    Object parentLevel;
    Weak<widgets::Scrollbar> scrollVertical;
    Text txtKey;

    Object panelVideos;
    Button btShowPanelADS, btWatchVideos, btClosePanelADS;
    Object panelSettings;
    Button btShowSetting, btCloseSetting;
    // Each marker sits on the chosen one of its two buttons.
    Button btOnMusic, btOffMusic, btOnSound, btOffSound, btLanguage1, btLanguage2;
    Object imChoiceMusic, imChoiceSound, imChoiceLanguage;
    Text txtADS, txtSound, txtMusic, txtLanguage;

    void OnAddKey();

protected:
    void OnCreate() override { Instance = this; }
    void OnStart() override;

private:
    void AutoAddbtLevel();
    void AddLevel(int lv);
    void GetKeyHelp();
    void CHeckLanguage();
    void HookButtons();

    void ShowPanelADS() { panelVideos->SetActive(true); }
    void ClosePanelADS() { panelVideos->SetActive(false); }
    void ShowSetting();
    void CloseSetting() { panelSettings->SetActive(false); }
    void OnMusic() { SwitchMusic(true); }
    void OffMusic() { SwitchMusic(false); }
    void OnSound() { SwitchSound(true); }
    void OffSound() { SwitchSound(false); }
    void SelectLanguage1() { SelectLanguage(0); }
    void SelectLanguage2() { SelectLanguage(1); }

    void SwitchMusic(bool on);
    void SwitchSound(bool on);
    void SelectLanguage(int language);

    int MaxLevelWin = 0;
    int idLanguage = 0;
};

} // namespace mirvel::teaser
