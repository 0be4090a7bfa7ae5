#include "WindowNames.h"

// Other window systems take a window's title in Unicode.
void NameWindowsWhateverTheLocale() {}
