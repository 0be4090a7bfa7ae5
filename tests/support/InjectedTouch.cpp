/*
 * Builds the touch device and the touch points that tests hand to Qt's window-system interface.
 */
#include "InjectedTouch.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPointingDevice>
#include <QtGui/QScreen>
#include <QtTest/QTest>

QPointingDevice *TouchScreen() {
    static QPointingDevice *Device =
        QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    return Device;
}

QWindowSystemInterface::TouchPoint Finger(int Id, QEventPoint::State State, QPointF Screen) {
    QWindowSystemInterface::TouchPoint Point;
    Point.id = Id;
    Point.state = State;
    // The contact is a square of 8 by 8 centred on the point.
    Point.area = QRectF(Screen - QPointF(4, 4), QSizeF(8, 8));
    const QSizeF Size = QGuiApplication::primaryScreen()->geometry().size();
    // A fraction of the primary screen's size: x 480 on a screen 1920 wide gives 0.25.
    Point.normalPosition = QPointF(Screen.x() / Size.width(), Screen.y() / Size.height());
    Point.pressure = State == QEventPoint::State::Released ? 0 : 1;
    return Point;
}
