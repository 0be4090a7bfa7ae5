/*
 * Registers substitute families with Qt and looks up designed line heights in a small fixed table.
 */
#include "FontSubstitutes.h"

#include <QtGui/QFont>

#include <array>

void InstallFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
}

int DesignedLineHeight(const QFont &Font) {
    struct TDesignedLine {
        const char *Family;
        int PixelSize;
        bool Bold;
        int LineHeight;
    };
    static constexpr std::array<TDesignedLine, 3> Lines = {{
        {"Arial", 13, false, 16},
        {"Arial", 16, true, 19},
        {"MS Sans Serif", 11, false, 13},
    }};
    // Family, pixel size and weight must all match: bold 16-pixel Arial gives 19, regular gives 0.
    // A font sized in points has pixelSize() -1, so it gives 0 too.
    for (const TDesignedLine &Line : Lines)
        if (Font.family() == QLatin1String(Line.Family) && Font.pixelSize() == Line.PixelSize &&
            Font.bold() == Line.Bold)
            return Line.LineHeight;
    return 0;
}
