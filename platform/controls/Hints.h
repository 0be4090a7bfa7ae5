#pragma once

// Tooltip timing: shown after the pointer rests this long on a control...
inline constexpr int HintPauseMilliseconds = 500;
// ...and hidden again after this long.
inline constexpr int HintHideMilliseconds = 2500;

// The application-wide switch of hints: on from the start, off at shutdown.
bool HintsEnabled();
void SetHintsEnabled(bool Value);
