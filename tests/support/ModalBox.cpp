/*
 * Polls by zero-delay timer, arming a new one each time the active modal widget is not yet a
 * message box.
 */
#include "ModalBox.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

void WhenMessageBoxShown(std::function<void(QMessageBox &Box)> Then) {
    QTimer::singleShot(0, [Then = std::move(Then)]() mutable {
        if (auto *Box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            Then(*Box);
        else
            WhenMessageBoxShown(std::move(Then));
    });
}
