/*
 * Registers fallback families for three font names; Qt turns to them only where the named family
 * is not installed.
 */
#include "FontSubstitutes.h"

#include <QtGui/QFont>

void InstallFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
}
