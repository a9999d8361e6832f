/*
 * Counts taps on the answers and judges them by order or by number. `_count` is both the taps made
 * and the index of the next label, and a tap beyond `_maxCount` is ignored. In order, each tap is
 * judged as it comes; by value, taps lower the numbers still needed and OK judges them. A failure
 * goes through Retry, which restarts the level after a delay.
 */
#include "teaser/components/tapping/CountNumber.h"

namespace mirvel::teaser {

void CountNumber::OnStart() {
    // With `_maxCount` at 6, the ordered mode needs six expected objects; the other needs the OK
    // button and one number per object. Both need six labels.
    const bool hasTargets = _isClickInTheOrder ? std::ssize(_arrObjectDone) >= _maxCount
                                               : Btn_Ok && _arrValueObjectDone.size() == _arrObjectDone.size();
    if (!Require(hasTargets && std::ssize(ui()._arrTextShowCountNum) >= _maxCount, "a target and a label for each tap"))
        return;
    // Taps count the numbers down, so RestartLevel needs an untouched copy.
    _arrTemp = _arrValueObjectDone;
    RestartLevel();
}

void CountNumber::RestartLevel() {
    InIt();
    ui().HideTextShowCountNum();
    _count = 0;
    _checkDone = true;
    _arrValueObjectDone = _arrTemp;
}

void CountNumber::Step() {
    if (IsAnythingReleased())
        _isClickInTheOrder ? Process_ClickIntheOder() : Process_ClickTovalue();
}

bool CountNumber::CountTap() {
    if (_count >= _maxCount || !_listAnswer->Find(game()._curentObject->name))
        return false;
    ui()._arrTextShowCountNum[_count++]->ShowAt(game()._curentObject->position());
    return true;
}

void CountNumber::Process_ClickIntheOder() {
    if (!CountTap())
        return;
    // CountTap has already raised the count, so the third tap is compared with entry 2. One
    // mistake keeps the flag false until the restart.
    _checkDone = _checkDone && IsCurrent(_arrObjectDone[_count - 1]);
    // With a maximum of 6, five correct taps win at once; after a wrong second tap, play goes on
    // until the sixth brings the retry.
    if (_count >= _maxCount - 1 && _checkDone)
        Right();
    else if (_count == _maxCount)
        Retry();
}

void CountNumber::Process_ClickTovalue() {
    if (CountTap()) {
        // Extra taps take a number below 0, which still passes: 2 needed and 3 made leave -1.
        for (size_t index = 0; index < _arrObjectDone.size(); ++index)
            _arrValueObjectDone[index] -= IsCurrent(_arrObjectDone[index]) ? 1 : 0;
    }
    // Outside the block above, so OK still works when no taps are left.
    if (IsCurrent(Btn_Ok))
        ClickOk();
}

void CountNumber::ClickOk() {
    _checkDone = _checkDone && std::ranges::none_of(_arrValueObjectDone, [](int taps) { return taps > 0; });
    _checkDone ? Right() : Retry();
}

void CountNumber::Retry() {
    Wrong();
    // Pressing OK again while a restart is pending replaces it, so one restart follows, timed from
    // the last press.
    CancelInvoke({this, &CountNumber::RestartLevel});
    Invoke({this, &CountNumber::RestartLevel}, RETRY_SECONDS);
}

} // namespace mirvel::teaser
