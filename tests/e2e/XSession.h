#pragma once
#include <QtCore/QList>
#include <QtCore/QProcess>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QRegion>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QDBusMessage;

// The desktops schools run, each started as that desktop starts it.
enum class TDesktop {
    Openbox,
    // openbox with picom, the compositor light desktops add to it.
    OpenboxPicom,
    Mutter, // GNOME's window and compositing manager on X11
    KWin,   // Plasma's on X11
    Xfwm4,  // Xfce's, with its compositor on
    // Wayland compositors nested in a window of Xvfb; the program reaches
    // them through their XWayland.
    MutterWayland,
    KWinWayland,
    // GNOME Shell as a school's GNOME session runs it, on X11 and nested on
    // Wayland; read from inside through its Eval method.
    GnomeShell,
    GnomeShellWayland,
};
const char *DesktopName(TDesktop Desktop);
bool IsWayland(TDesktop Desktop);

// A monitor plugged in beside the first one (DUMMY0, of the session's
// screen size) of Xorg's dummy driver, as a classroom's board is beside the
// teacher's laptop.
struct TOutput {
    // DUMMY1 to DUMMY15.
    QString Name;
    QSize Size;
    // Where xrandr puts it: {"--right-of", "DUMMY0"}, {"--left-of", "DUMMY0"}.
    QStringList Place;
    bool Primary = false;
};

class TXSession;

struct TSessionSetup {
    TSessionSetup(QSize ScreenSize = QSize(1280, 800), TDesktop Desktop = TDesktop::Openbox,
                  QList<QSize> OtherSizes = {})
        : ScreenSize(ScreenSize), Desktop(Desktop), OtherSizes(std::move(OtherSizes)) {}
    QSize ScreenSize;
    TDesktop Desktop;
    // The sizes the screen can change to with `xrandr -s`. Xvfb cannot
    // change size, so asking for any starts Xorg with its dummy driver.
    QList<QSize> OtherSizes;
    // The monitors beside the first, side by side in a row, plugged in
    // before the window manager starts; asking for any starts Xorg with its
    // dummy driver, whose screen can hold them all.
    QList<TOutput> Outputs;
    // NAME=value, for every program of the session, as a desktop's session
    // sets QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS.
    QStringList Variables;
    // X resources (lines such as "Xft.dpi: 192") loaded with xrdb before any
    // program starts, as GNOME and Xfce load theirs on X11.
    QString Resources;
    // The desktop's own panel with its task list, started after the window
    // manager as its session does: Plasma's (plasmashell) with kwin_x11,
    // Xfce's (xfce4-panel) with xfwm4. Both answer a screen reader's client.
    bool TaskList = false;
    // What the session's user has installed before the desktop's panel
    // starts (a program's desktop entry, say), as on a desktop where the
    // program was installed before the user logged in; false stops the start.
    std::function<bool(const TXSession &)> BeforeTaskList;
};

// One private desktop session, as a user's would be: an X server that picks
// a free display number itself, so tests run side by side, a session bus
// and a window manager. Everything the tests see goes through the X server:
// window properties, shapes and the screen's pixels.
//
// With a nested Wayland compositor there are two X displays: the program's
// (the compositor's XWayland, whose windows and properties the tests read)
// and the screen's (the Xvfb that shows the compositor's output and takes
// the pointer and keyboard input).
class TXSession {
public:
    using TWindow = unsigned long;

    explicit TXSession(QSize ScreenSize) : TXSession(TSessionSetup{ScreenSize}) {}
    explicit TXSession(TSessionSetup Setup);
    ~TXSession();
    TXSession(const TXSession &) = delete;
    TXSession &operator=(const TXSession &) = delete;

    // Empty when the server and the window manager are up; otherwise why not.
    QString StartError() const { return Error; }
    TDesktop Desktop() const { return Setup.Desktop; }
    // The screen's size now: it follows `xrandr -s`.
    QSize ScreenSize() const;
    // A monitor showing part of the screen, as xrandr lists it.
    struct TMonitor {
        QString Name;
        QRect Geometry;
        bool Primary = false;
    };
    QList<TMonitor> Monitors() const;
    // The primary monitor's place on the screen: the whole screen in a
    // session of one output.
    QRect PrimaryScreen() const;
    // The display the program runs on.
    QString DisplayName() const { return ProgramDisplay; }
    // The environment of a program on this desktop: the test's own minus
    // anything that would send it to another display, platform, bus or
    // session manager.
    QProcessEnvironment Environment() const;
    // The same for a native Wayland client of a nested compositor.
    QProcessEnvironment WaylandEnvironment() const;
    // Whether a compositing manager runs (it owns _NET_WM_CM_S0).
    bool Compositing() const;
    // What the desktop leaves to windows (_NET_WORKAREA of the first desktop):
    // the screen less its panels and bars.
    QRect WorkArea() const;
    // Runs JavaScript inside GNOME Shell (org.gnome.Shell.Eval, which the
    // session's test extension unlocks) and gives the JSON of its value;
    // returns false when it fails, with a warning unless told not to.
    bool ShellEval(const QString &Script, QString *Json = nullptr, bool Warn = true) const;
    // Runs a desktop script in Plasma's shell (org.kde.PlasmaShell's
    // evaluateScript), as its panel settings do, and gives what it prints.
    bool PlasmaScript(const QString &Script, QString *Printed = nullptr) const;
    // Where the desktop looks for desktop entries and icons of its own user.
    QString DataHome() const { return Dir.filePath(QStringLiteral("data")); }

    QImage Screenshot() const;

    // Runs a command-line X client (wmctrl, xprop, xrandr, xdotool's window
    // commands) on the program's display and returns its standard output;
    // warns and returns false when it fails.
    bool Run(const QString &Program, const QStringList &Arguments, QString *Output = nullptr) const;
    // Runs xdotool on the screen's display: pointer and keyboard input.
    bool Input(const QStringList &Arguments) const;
    bool Click(QPoint At, int Button = 1) const;
    // Turns the wheel Steps notches away from the user (zooming in), or
    // towards them for negative Steps (zooming out), with Ctrl held and the
    // pointer at At.
    bool CtrlWheel(QPoint At, int Steps) const;
    // Presses at From, moves to To in Steps even steps, waiting after each one
    // until Moved(step's pointer) holds, then releases.
    bool Drag(QPoint From, QPoint To, int Steps, int Button,
              const std::function<bool(QPoint)> &Moved) const;

    // The managed top-level windows (_NET_CLIENT_LIST), optionally only
    // those of one process (_NET_WM_PID).
    QList<TWindow> ClientWindows(std::optional<qint64> Pid = std::nullopt) const;
    // Every viewable window of a process, managed or not, found in the whole
    // window tree by its _NET_WM_PID.
    QList<TWindow> ViewableWindowsOf(qint64 Pid) const;
    // The window that has the focus (_NET_ACTIVE_WINDOW), 0 when none.
    TWindow ActiveWindow() const;
    // Asks the window manager to activate Window, as a user's click on its
    // taskbar entry does, and waits until it has the focus.
    bool Activate(TWindow Window) const;
    // The managed windows from the bottom of the stack to the top.
    QList<TWindow> StackingOrder() const;
    QString NetWmName(TWindow Window) const;
    QString WmName(TWindow Window) const;
    QStringList AtomsOf(TWindow Window, const char *Property) const;
    QList<long> CardinalsOf(TWindow Window, const char *Property) const;
    std::optional<TWindow> TransientFor(TWindow Window) const;
    // WM_HINTS' input field: whether the window asks for the keyboard focus.
    std::optional<bool> WantsInput(TWindow Window) const;
    bool OverrideRedirect(TWindow Window) const;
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
    struct TConnection;

    QProcess &NewProcess();
    bool StartBus();
    bool StartXvfb();
    bool StartXorg();
    bool PlugOutputs();
    bool LoadResources();
    bool ReadDisplayNumber(QProcess &Server, const QString &Name);
    bool StartX11Desktop();
    bool StartTaskList();
    bool StartWaylandDesktop();
    bool ReachWaylandDesktop(const QString &Name, const QSize &Size);
    bool StartSystemBusStandIn();
    bool PrepareGnomeShell();
    QProcessEnvironment GnomeShellEnvironment() const;
    bool StartGnomeShellWayland();
    bool GnomeShellReady();
    bool ManagesNewWindows(const TConnection &On, const QString &Manager);
    QProcessEnvironment BaseEnvironment() const;
    const TConnection &Screen() const;
    // The name of the test process's own connection to the session's bus.
    QString BusConnectionName() const;
    // Calls Method of a shell on the session's bus with Script, waiting for
    // its reply as long as the desktop is given to react.
    QDBusMessage SendScript(const QString &Service, const QString &Path, const QString &Interface,
                            const QString &Method, const QString &Script) const;
    QRegion ShapeOf(TWindow Window, int Kind) const;

    TSessionSetup Setup;
    QTemporaryDir Dir;
    QString ScreenDisplay;
    QString ProgramDisplay;
    QString XAuthority;
    QString WaylandDisplay;
    QString BusAddress;
    QString SystemBusAddress;
    // The nested compositor's first client, which the compositor outlives
    // only when told to end.
    qint64 FirstClientPid = 0;
    QString Error;
    // In start order; stopped in the reverse one.
    std::vector<std::unique_ptr<QProcess>> Processes;
    QProcess *Bus = nullptr;
    std::unique_ptr<TConnection> Connection;
    std::unique_ptr<TConnection> ScreenConnection;
};
