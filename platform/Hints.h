#pragma once

// Tooltip timing: shown after the pointer rests this long on a control...
inline constexpr int HintPauseMilliseconds = 500;
// ...and hidden again after this long.
inline constexpr int HintHideMilliseconds = 2500;
