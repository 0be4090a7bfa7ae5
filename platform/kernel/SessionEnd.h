#pragma once
#include <functional>

// The end of the session the program runs in ends it as a quit does. A Linux
// desktop ends its programs with SIGTERM, a terminal that closes sends SIGHUP
// and Ctrl+C sends SIGINT; an X session manager tells its clients to die.
// Each of them has End called on the main thread, from whichever loop runs
// then (a modal box's too), once: what arrives after it changes nothing.
// Windows tells the application itself, through Qt.
void EndWithSession(std::function<void()> End);
