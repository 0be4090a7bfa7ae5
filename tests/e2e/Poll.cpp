/*
 * Polls a condition on the calling thread, letting Qt handle events between tries.
 */
#include "Poll.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QThread>

bool WaitFor(const std::function<bool()> &Condition, int DeadlineMs) {
    QDeadlineTimer Deadline(DeadlineMs);
    for (;;) {
        // Asked before the deadline check, so even a deadline of 0 gets one try.
        if (Condition())
            return true;
        if (Deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
}
