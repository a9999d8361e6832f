#pragma once

#include <concepts>
#include <string>

#include "engine/core/Callback.h"

namespace mirvel {

// Opens the two shared dialogs. Their texts are rich, and a callback runs just before its dialog closes.
class Game {
public:
    // Exactly one of the callbacks runs. Either may be empty.
    static void ShowAskWindow(const std::string& ubbContent, const Action& onConfirm, const Action& onCancel = {});
    // A yes reports whether the check box is ticked. Only a true bool matches, so that a function's address cannot.
    static void ShowAskWindow(const std::string& ubbContent, std::same_as<bool> auto showCheckBox,
                              const Callback<void(bool)>& onConfirm) {
        ShowCheckedAskWindow(ubbContent, showCheckBox, onConfirm);
    }
    // The callback runs however the dialog is dismissed.
    static void ShowConfirmWindow(const std::string& ubbContent, const Action& confirmCallback = {});

    // Where a store build would offer a video for coins, and ask for a rating. This one does neither.
    static void CheckVideoEarnCoin() {}
    static void ShowScoreWindow(bool /*bDelayShow*/) {}

private:
    static void ShowCheckedAskWindow(const std::string& ubbContent, bool showCheckBox,
                                     const Callback<void(bool)>& onConfirm);
};

} // namespace mirvel
