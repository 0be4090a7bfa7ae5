/*
 * Ends the loop from a zero timer, dropped if the application object goes first.
 */
#include "MessageLoop.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>

void PostQuitMessage() {
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
}
