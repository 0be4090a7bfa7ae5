#pragma once

// X11 gives a window two names: _NET_WM_NAME in UTF-8, which Qt writes as it
// is, and WM_NAME, which older task lists and window managers read, in the
// encoding X defines for it: Latin-1 for a STRING, or COMPOUND_TEXT. Qt
// converts the title for WM_NAME through the C library's locale, so without a
// UTF-8 locale (LANG unset, C, or a locale that is not generated) "Dés"
// reaches X as "DÃ©s". Called once as the application starts, this has every
// window's WM_NAME written from its title by us, whatever the locale. It does
// nothing on other window systems.
void NameWindowsWhateverTheLocale();
