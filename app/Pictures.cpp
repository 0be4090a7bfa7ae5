/*
 * Registers one callback with TBitmap that sends each picture, by its name, to the face drawer or
 * the toolbar drawer.
 */
#include "Pictures.h"

#include "drawing/Drawing.h"
#include "platform/graphics/Bitmap.h"

#include <QtCore/QString>

#include <stdexcept>

void InstallZoomedPictures() {
    TBitmap::SetPictureDrawer([](const QString &Name, qreal Scale) {
        try {
            // "DICE3" draws face 3; when no whole number follows DICE, toInt gives 0.
            if (Name.startsWith(QLatin1String("DICE")))
                return DrawFace(Name.mid(4).toInt(), Scale);
            return DrawToolbarPicture(Name, Scale);
        } catch (const std::invalid_argument &) {
            // Not one of ours: the layer enlarges the resource instead.
            return QImage();
        }
    });
}
