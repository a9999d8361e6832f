#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace mirvel {

// Opens the two shared dialogs. Their texts are rich, and a callback runs just before its dialog closes.
class Game {
public:
    // Exactly one of the callbacks runs. Either may be empty.
    static void ShowAskWindow(const std::string& ubbContent, const Action& onConfirm, const Action& onCancel = {});
    // The callback runs however the dialog is dismissed.
    static void ShowConfirmWindow(const std::string& ubbContent, const Action& confirmCallback = {});

    // Where a store build would offer a video for coins, and ask for a rating. This one does neither.
    static void CheckVideoEarnCoin() {}
    static void ShowScoreWindow(bool /*bDelayShow*/) {}
};

} // namespace mirvel
