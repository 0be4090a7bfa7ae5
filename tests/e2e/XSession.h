#pragma once
#include <QtCore/QList>
#include <QtCore/QProcess>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QImage>
#include <QtGui/QRegion>

#include <functional>
#include <memory>
#include <optional>

// One private X server with a window manager, as a user's desktop would be:
// Xvfb picks a free display number itself, so tests run side by side, and
// openbox manages the windows. Everything the tests see goes through the X
// server: window properties, shapes and the screen's pixels.
class TXSession {
public:
    using TWindow = unsigned long;

    explicit TXSession(QSize ScreenSize);
    ~TXSession();
    TXSession(const TXSession &) = delete;
    TXSession &operator=(const TXSession &) = delete;

    // Empty when the server and the window manager are up; otherwise why not.
    QString StartError() const { return Error; }
    QSize ScreenSize() const { return Size; }
    QString DisplayName() const { return Display; }
    // The environment of a program on this display: the test's own minus
    // anything that would send it to another display or platform.
    QProcessEnvironment Environment() const;

    QImage Screenshot() const;

    // Runs a command-line X client (xdotool, wmctrl) on this display and
    // returns its standard output; fails the test when it fails.
    bool Run(const QString &Program, const QStringList &Arguments, QString *Output = nullptr) const;
    bool Click(QPoint At, int Button = 1) const;
    // Presses at From, moves to To in Steps even steps, waiting after each one
    // until Moved(step's pointer) holds, then releases.
    bool Drag(QPoint From, QPoint To, int Steps, int Button,
              const std::function<bool(QPoint)> &Moved) const;

    // The managed top-level windows (_NET_CLIENT_LIST), optionally only
    // those of one process (_NET_WM_PID).
    QList<TWindow> ClientWindows(std::optional<qint64> Pid = std::nullopt) const;
    // The window that has the focus (_NET_ACTIVE_WINDOW), 0 when none.
    TWindow ActiveWindow() const;
    // The managed windows from the bottom of the stack to the top.
    QList<TWindow> StackingOrder() const;
    QString NetWmName(TWindow Window) const;
    QString WmName(TWindow Window) const;
    QStringList AtomsOf(TWindow Window, const char *Property) const;
    QList<long> CardinalsOf(TWindow Window, const char *Property) const;
    std::optional<TWindow> TransientFor(TWindow Window) const;
    // The client area in root coordinates.
    QRect Geometry(TWindow Window) const;
    // The client area grown by the window manager's _NET_FRAME_EXTENTS.
    QRect FrameGeometry(TWindow Window) const;
    bool Mapped(TWindow Window) const;
    struct TSizeHints {
        QSize Min, Max;
    };
    std::optional<TSizeHints> NormalHints(TWindow Window) const;
    // The window's shape in root coordinates: the bounding shape, and where
    // input is taken (the input shape clipped to the bounding one).
    QRegion BoundingShape(TWindow Window) const;
    QRegion InputShape(TWindow Window) const;

private:
    bool StartServer();
    bool StartWindowManager();
    QRegion ShapeOf(TWindow Window, int Kind) const;

    QSize Size;
    QString Display;
    QString Error;
    QProcess Server;
    QProcess WindowManager;
    struct TConnection;
    std::unique_ptr<TConnection> Connection;
};
