#include "SessionEnd.h"

// Windows' end notice reaches the application through Qt.
void EndWithSession(std::function<void()>) {}
