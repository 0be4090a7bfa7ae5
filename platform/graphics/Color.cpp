/*
 * Turns a TColor into a QColor, taking system colours from fixed values or the application
 * palette.
 */
#include "Color.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>

QColor ColorToQColor(TColor Color) {
    if (Color & 0x80000000u) {
        const QPalette Palette = QGuiApplication::palette();
        switch (Color) {
        case clBtnShadow:
            return QColor(0x80, 0x80, 0x80);
        case clBtnHighlight:
            return QColor(0xFF, 0xFF, 0xFF);
        case clWindowText:
            return Palette.color(QPalette::WindowText);
        case clWindow:
        default:
            return Palette.color(QPalette::Base);
        }
    }
    // Red is the low byte: clNavy, 0x800000, gives red 0, green 0, blue 128.
    return QColor(int(Color & 0xFF), int((Color >> 8) & 0xFF), int((Color >> 16) & 0xFF));
}
