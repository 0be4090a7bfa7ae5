#pragma once

// Asks the message loop to end with exit code 0. Posted, like a quit message:
// it returns at once and the handler that asked runs to its end.
void PostQuitMessage();
