#include "SessionEnd.h"

// Windows' end notice reaches the application through Qt, as a quit that
// closes the main window.
void EndWithSession(std::function<void()>) {}
