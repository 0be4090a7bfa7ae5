#include "PointerDrag.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace {
struct TDrag {
    QPointer<QWidget> Control;
    QPoint StartPointer;
    QPoint StartPosition;
};

QHash<TPointer, TDrag> &Drags() {
    static QHash<TPointer, TDrag> Running;
    return Running;
}

QPoint OnScreen(QPoint At) {
    const QScreen *Screen = QGuiApplication::primaryScreen();
    if (!Screen)
        return At;
    const QRect Area = Screen->geometry();
    return QPoint(std::clamp(At.x(), Area.left(), Area.right()),
                  std::clamp(At.y(), Area.top(), Area.bottom()));
}
} // namespace

void StartDrag(QWidget *Control, TPointer Pointer, QPoint Pressed) {
    if (Control)
        Drags().insert(Pointer, TDrag{Control, OnScreen(Pressed), Control->pos()});
}

void FollowDrag(TPointer Pointer, QPoint At) {
    const auto Found = Drags().constFind(Pointer);
    if (Found == Drags().cend() || !Found->Control)
        return;
    const QPoint Position = Found->StartPosition + (OnScreen(At) - Found->StartPointer);
    if (Position != Found->Control->pos())
        Found->Control->move(Position);
}

void EndDrag(TPointer Pointer, QPoint At) {
    FollowDrag(Pointer, At);
    Drags().remove(Pointer);
}

void CancelDrag(TPointer Pointer) {
    Drags().remove(Pointer);
}
