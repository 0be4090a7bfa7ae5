#pragma once
#include <QtCore/QString>

// Puts the program in the teacher's language. Requested empty: the desktop's
// languages, in the order the user set them, the first one the program has a
// catalogue for; otherwise one language code ("de", "pt_BR") chosen by the
// user. French, the language the program is written in, and any language
// without a catalogue leave every text as written. Call it once, after the
// application object is made and before any window is.
void InstallTranslations(const QString &Requested);
