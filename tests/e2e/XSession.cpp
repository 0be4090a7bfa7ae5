/*
 * Observes and drives a test desktop from outside, by Xlib requests, by running xdotool and
 * xrandr, and by calls on the session's D-Bus. Questions about windows go to Connection, while the
 * screen's size and screenshots go through Screen(), which may be another display, and Input sends
 * its events to ScreenDisplay. Properties read by name pass through TConnection::Read;
 * CardinalsOf, AtomsOf and Windows unpack its 32-bit items and give an empty list when it fails.
 * Waiting is done by polling with WaitFor, as the window manager acts in its own time.
 */
#include "XSession.h"

#include "Poll.h"

#include <QtCore/QRegularExpression>

// Xlib's macros last, after every Qt header.
#include "XConnection.h"

#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

#include <cstdlib>

// XOpenDisplay gives null when the display cannot be reached and nothing is thrown, so X has to be
// checked before the connection is used.
TXSession::TConnection::TConnection(const QString &Name)
    : X(XOpenDisplay(Name.toLatin1().constData())) {}

TXSession::TConnection::~TConnection() {
    if (X)
        XCloseDisplay(X);
}

bool TXSession::TConnection::Read(TWindow Window, const char *Name, TProperty &Out) const {
    unsigned long After = 0;
    // The length is in 32-bit units, so up to 4 MiB is read. A property the window lacks still
    // returns Success, with null data, hence the second test. Out must be a fresh TProperty: it
    // frees only the last Data it was given.
    return XGetWindowProperty(X, Window, Intern(Name), 0, 1 << 20, False, AnyPropertyType,
                              &Out.Type, &Out.Format, &Out.Count, &After, &Out.Data) == Success &&
           Out.Data != nullptr;
}

QList<TXSession::TWindow> TXSession::TConnection::Windows(TWindow Window,
                                                          const char *Property) const {
    QList<TWindow> Ids;
    TProperty List;
    if (!Read(Window, Property, List) || List.Format != 32)
        return Ids;
    // Items of format 32 arrive as longs, 8 bytes each on 64-bit Linux, so stepping through them
    // as 32-bit integers would read halves of them.
    const auto *Items = reinterpret_cast<const unsigned long *>(List.Data);
    for (unsigned long I = 0; I < List.Count; ++I)
        Ids.append(Items[I]);
    return Ids;
}

bool TXSession::TConnection::Owned(const char *Selection) const {
    return XGetSelectionOwner(X, Intern(Selection)) != 0;
}

const TXSession::TConnection &TXSession::Screen() const {
    // Without a separate connection for the screen, the one that serves the windows also serves
    // the screenshots.
    return ScreenConnection ? *ScreenConnection : *Connection;
}

QSize TXSession::ScreenSize() const {
    XWindowAttributes Root;
    if (!XGetWindowAttributes(Screen().X, Screen().Root(), &Root))
        return {};
    return QSize(Root.width, Root.height);
}

QList<TXSession::TMonitor> TXSession::Monitors() const {
    QList<TMonitor> Found;
    QString Listed;
    if (!Run(QStringLiteral("xrandr"), {QStringLiteral("--listmonitors")}, &Listed))
        return Found;
    // " 0: +*DUMMY0 1280/339x800/212+0+0  DUMMY0": the star marks the primary.
    static const QRegularExpression Line(
        QStringLiteral(R"(^\s*\d+: \+?(\*?)(\S+) (\d+)/\d+x(\d+)/\d+\+(\d+)\+(\d+))"),
        QRegularExpression::MultilineOption);
    // The sample line captures "*", DUMMY0, 1280, 800, 0 and 0, which become a primary monitor at
    // QRect(0, 0, 1280, 800). The numbers after the slashes are millimetres and are skipped.
    for (auto Match = Line.globalMatch(Listed); Match.hasNext();) {
        const QRegularExpressionMatch Monitor = Match.next();
        Found.append({Monitor.captured(2),
                      QRect(Monitor.captured(5).toInt(), Monitor.captured(6).toInt(),
                            Monitor.captured(3).toInt(), Monitor.captured(4).toInt()),
                      !Monitor.captured(1).isEmpty()});
    }
    return Found;
}

QRect TXSession::PrimaryScreen() const {
    // xrandr is run only when the setup has further outputs; a single one fills the whole screen.
    // The same whole screen is the answer when no monitor is marked primary.
    if (!Setup.Outputs.isEmpty())
        for (const TMonitor &Monitor : Monitors())
            if (Monitor.Primary)
                return Monitor.Geometry;
    return QRect(QPoint(0, 0), ScreenSize());
}

bool TXSession::Compositing() const {
    // A compositing manager announces itself by owning this selection, whose last digit is the
    // screen's number.
    return Connection->Owned("_NET_WM_CM_S0");
}

QRect TXSession::WorkArea() const {
    // The property holds four numbers for each virtual desktop, and the first desktop's are used.
    // A window manager that does not set it leaves the whole screen as work area.
    const QList<long> Area = CardinalsOf(Connection->Root(), "_NET_WORKAREA");
    if (Area.size() < 4)
        return QRect(QPoint(0, 0), ScreenSize());
    return QRect(int(Area[0]), int(Area[1]), int(Area[2]), int(Area[3]));
}

QString TXSession::BusConnectionName() const {
    // QtDBus keeps connections by name for the whole process, so the address is part of the name:
    // a second session on another bus would otherwise be handed the first one's connection.
    return QStringLiteral("vexo-e2e ") + BusAddress;
}

// One connection to the session's bus for the test process, opened on the
// first call.
QDBusMessage TXSession::SendScript(const QString &Service, const QString &Path,
                                   const QString &Interface, const QString &Method,
                                   const QString &Script) const {
    QDBusConnection Bus = QDBusConnection::connectToBus(BusAddress, BusConnectionName());
    QDBusMessage Call = QDBusMessage::createMethodCall(Service, Path, Interface, Method);
    Call << Script;
    return Bus.call(Call, QDBus::Block, ReactionDeadlineMs);
}

bool TXSession::ShellEval(const QString &Script, QString *Json, bool Warn) const {
    const QDBusMessage Reply =
        SendScript(QStringLiteral("org.gnome.Shell"), QStringLiteral("/org/gnome/Shell"),
                   QStringLiteral("org.gnome.Shell"), QStringLiteral("Eval"), Script);
    const QList<QVariant> Values = Reply.arguments();
    // A reply alone is not success: Eval answers with a flag and a text, and a script that threw
    // still gets a normal reply, with the flag false and the error in the text.
    const bool Done =
        Reply.type() == QDBusMessage::ReplyMessage && Values.size() == 2 && Values[0].toBool();
    if (!Done) {
        if (Warn)
            qWarning("Eval of %s failed: %s %s", qPrintable(Script),
                     qPrintable(Reply.errorMessage()),
                     Values.size() == 2 ? qPrintable(Values[1].toString()) : "");
        return false;
    }
    if (Json)
        *Json = Values[1].toString();
    return true;
}

bool TXSession::PlasmaScript(const QString &Script, QString *Printed) const {
    const QDBusMessage Reply =
        SendScript(QStringLiteral("org.kde.plasmashell"), QStringLiteral("/PlasmaShell"),
                   QStringLiteral("org.kde.PlasmaShell"), QStringLiteral("evaluateScript"), Script);
    // The reply must carry exactly one value, what the script printed; a D-Bus error has another
    // message type and its text goes into the warning.
    if (Reply.type() != QDBusMessage::ReplyMessage || Reply.arguments().size() != 1) {
        qWarning("Plasma's script %s failed: %s", qPrintable(Script),
                 qPrintable(Reply.errorMessage()));
        return false;
    }
    if (Printed)
        *Printed = Reply.arguments().front().toString();
    return true;
}

QImage TXSession::Screenshot() const {
    const QSize Size = ScreenSize();
    ::Display *X = Screen().X;
    // The server refuses a rectangle that reaches outside the window, so the size is read from the
    // same root just before.
    XImage *Shot = XGetImage(X, Screen().Root(), 0, 0, unsigned(Size.width()),
                             unsigned(Size.height()), AllPlanes, ZPixmap);
    if (!Shot)
        return {};
    QImage Image(Size, QImage::Format_RGB32);
    for (int Y = 0; Y < Size.height(); ++Y) {
        auto *Line = reinterpret_cast<QRgb *>(Image.scanLine(Y));
        // The top byte of an X pixel is not reliably set, so it is forced to opaque; the result
        // can then be compared with colours written as 0xFF0055E7.
        for (int X0 = 0; X0 < Size.width(); ++X0)
            Line[X0] = QRgb(XGetPixel(Shot, X0, Y)) | 0xFF000000u;
    }
    // Frees the pixels along with the XImage, so Image has to hold its own copy by now.
    XDestroyImage(Shot);
    return Image;
}

namespace {
bool RunClient(const QString &Program, const QStringList &Arguments,
               const QProcessEnvironment &Environment, QString *Output) {
    QProcess Client;
    Client.setProcessEnvironment(Environment);
    Client.start(Program, Arguments);
    // waitForFinished is also false when the program cannot be started, so a missing tool ends
    // here too, with a warning. Output is left untouched on failure.
    if (!Client.waitForFinished(ReactionDeadlineMs) ||
        Client.exitStatus() != QProcess::NormalExit || Client.exitCode() != 0) {
        qWarning("%s %s failed: %s", qPrintable(Program), qPrintable(Arguments.join(' ')),
                 Client.readAllStandardError().constData());
        return false;
    }
    if (Output)
        *Output = QString::fromUtf8(Client.readAllStandardOutput());
    return true;
}

// xdotool's commands that bring the pointer to At as a mouse does. Its
// mousemove warps the pointer, and the X server reports a warp's motion as
// coming from the logical pointer, not from a device; mutter, nested, passes
// its Wayland clients (XWayland among them) only motion from a physical
// device, so they would keep the pointer where it was and take the next
// press there. A step aside and back, which xdotool makes with XTEST's
// device, is such a motion.
QStringList PointerTo(QPoint At) {
    QStringList Commands{QStringLiteral("mousemove"), QString::number(At.x()),
                         QString::number(At.y())};
    // Steps left, except at column 0: there the pointer could not move left, and the step back
    // would leave it at 1. For (100, 50) the pointer goes to 100, 99 and 100 again.
    const int Aside = At.x() > 0 ? -1 : 1;
    // The "--" keeps xdotool from taking -1 for an option.
    for (const int Step : {Aside, -Aside})
        Commands << QStringLiteral("mousemove_relative") << QStringLiteral("--")
                 << QString::number(Step) << QStringLiteral("0");
    return Commands;
}
} // namespace

bool TXSession::Run(const QString &Program, const QStringList &Arguments, QString *Output) const {
    return RunClient(Program, Arguments, Environment(), Output);
}

bool TXSession::Input(const QStringList &Arguments) const {
    // Differs from Run in its display: events enter at ScreenDisplay, even if the windows live on
    // a display nested inside it.
    QProcessEnvironment Env = BaseEnvironment();
    Env.insert(QStringLiteral("DISPLAY"), ScreenDisplay);
    return RunClient(QStringLiteral("xdotool"), Arguments, Env, nullptr);
}

bool TXSession::Activate(TWindow Window) const {
    // xdotool's own wait is followed by one on _NET_ACTIVE_WINDOW as this connection reads it, so
    // a caller that asks ActiveWindow next gets the same answer.
    return Run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"),
                                           QStringLiteral("--sync"), QString::number(Window)}) &&
           WaitFor([&] { return ActiveWindow() == Window; });
}

bool TXSession::Click(QPoint At, int Button) const {
    // Motion and press go into one xdotool run, so the button goes down right where the motion
    // ended.
    return Input(PointerTo(At) << QStringLiteral("click") << QString::number(Button));
}

// The sign of Steps picks the direction and its size the count: -3 clicks button 5 three times,
// 100 ms apart. Ctrl is pressed and released within the same run, so it is not left held for the
// next input.
bool TXSession::CtrlWheel(QPoint At, int Steps) const {
    // X's buttons 4 and 5 are the wheel's notches away from the user and
    // towards them.
    return Input(PointerTo(At) + QStringList{QStringLiteral("keydown"), QStringLiteral("ctrl"),
                                             QStringLiteral("click"), QStringLiteral("--repeat"),
                                             QString::number(std::abs(Steps)),
                                             QStringLiteral("--delay"), QStringLiteral("100"),
                                             Steps < 0 ? QStringLiteral("5") : QStringLiteral("4"),
                                             QStringLiteral("keyup"), QStringLiteral("ctrl")});
}

bool TXSession::Drag(QPoint From, QPoint To, int Steps, int Button,
                     const std::function<bool(QPoint)> &Moved) const {
    const QString ButtonText = QString::number(Button);
    if (!Input(PointerTo(From) << QStringLiteral("mousedown") << ButtonText))
        return false;
    bool Followed = true;
    for (int Step = 1; Step <= Steps && Followed; ++Step) {
        // Each point is worked out from From, so rounding does not add up and the last one is
        // exactly To: from 0 to 10 in 4 steps the pointer visits 3, 5, 8 and 10.
        const QPoint Pointer = From + (To - From) * Step / Steps;
        // The next step waits until Moved accepts this one, so a slow program is not outrun by the
        // pointer. The first step not followed ends the loop.
        Followed = Input(PointerTo(Pointer)) && WaitFor([&] { return Moved(Pointer); });
        if (!Followed)
            qWarning("drag: step %d of %d to (%d, %d) not followed", Step, Steps, Pointer.x(),
                     Pointer.y());
    }
    // The button goes up even after a failed step, so the next test starts
    // with no button held.
    return Input({QStringLiteral("mouseup"), ButtonText}) && Followed;
}

QList<TXSession::TWindow> TXSession::ClientWindows(std::optional<qint64> Pid) const {
    QList<TWindow> Windows;
    for (const TWindow Window : Connection->Windows(Connection->Root(), "_NET_CLIENT_LIST")) {
        if (Pid) {
            const QList<long> WindowPid = CardinalsOf(Window, "_NET_WM_PID");
            // A window that does not state its process is left out when a Pid is asked for, as it
            // cannot be matched; without a Pid every managed window is returned.
            if (WindowPid.isEmpty() || WindowPid.front() != *Pid)
                continue;
        }
        Windows.append(Window);
    }
    return Windows;
}

QList<TXSession::TWindow> TXSession::ViewableWindowsOf(qint64 Pid) const {
    QList<TWindow> Found;
    // Window managers put each managed window into a frame of their own, so
    // the program's windows may be anywhere below the root.
    const std::function<void(TWindow)> Visit = [&](TWindow Parent) {
        ::Window Root = 0, Grandparent = 0;
        ::Window *Children = nullptr;
        unsigned Count = 0;
        if (!XQueryTree(Connection->X, Parent, &Root, &Grandparent, &Children, &Count))
            return;
        // The ids are copied so that Xlib's array can be freed before the recursion. A window
        // without children gives null and a count of 0, hence an empty list.
        const QList<TWindow> Ids(Children, Children + Count);
        if (Children)
            XFree(Children);
        for (const TWindow Child : Ids) {
            // Nothing below an unmapped window can be viewable, so its whole branch is skipped.
            if (!Mapped(Child))
                continue;
            const QList<long> WindowPid = CardinalsOf(Child, "_NET_WM_PID");
            if (!WindowPid.isEmpty() && WindowPid.front() == Pid)
                Found.append(Child);
            // Goes on below windows that matched as well, so a program's window nested in another
            // of its own is also found, after its parent.
            Visit(Child);
        }
    };
    Visit(Connection->Root());
    return Found;
}

TXSession::TWindow TXSession::ActiveWindow() const {
    const QList<long> Active = CardinalsOf(Connection->Root(), "_NET_ACTIVE_WINDOW");
    // 0 stands both for a missing property and for a window manager that says no window is active.
    return Active.isEmpty() ? 0 : TWindow(Active.front());
}

QList<TXSession::TWindow> TXSession::StackingOrder() const {
    // Window managers keep this list from the bottom window to the top one, so the last entry is
    // the topmost.
    return Connection->Windows(Connection->Root(), "_NET_CLIENT_LIST_STACKING");
}

QString TXSession::NetWmName(TWindow Window) const {
    TProperty Name;
    if (!Connection->Read(Window, "_NET_WM_NAME", Name))
        return {};
    // The items are single bytes, so Count is the length in bytes and a title with accents has
    // fewer characters than that.
    return QString::fromUtf8(reinterpret_cast<const char *>(Name.Data), qsizetype(Name.Count));
}

QString TXSession::WmName(TWindow Window) const {
    TProperty Name;
    if (!Connection->Read(Window, "WM_NAME", Name))
        return {};
    // A STRING property is Latin-1; any other type is named, so that a
    // comparison shows what the window manager was given instead.
    if (Name.Type != XA_STRING) {
        // Xlib allocates the atom's name, so it is copied into a QString before it is freed.
        char *Type = XGetAtomName(Connection->X, Name.Type);
        const QString Named = QStringLiteral("<WM_NAME of type %1>").arg(QString::fromLatin1(Type));
        XFree(Type);
        return Named;
    }
    return QString::fromLatin1(reinterpret_cast<const char *>(Name.Data), qsizetype(Name.Count));
}

QStringList TXSession::AtomsOf(TWindow Window, const char *Property) const {
    QStringList Names;
    TProperty Atoms;
    if (!Connection->Read(Window, Property, Atoms) || Atoms.Format != 32)
        return Names;
    // Atoms are longs in memory too, so the array is walked as Atom; each name then costs a
    // question to the server.
    const auto *Ids = reinterpret_cast<const Atom *>(Atoms.Data);
    for (unsigned long I = 0; I < Atoms.Count; ++I) {
        char *Name = XGetAtomName(Connection->X, Ids[I]);
        Names.append(QString::fromLatin1(Name));
        XFree(Name);
    }
    return Names;
}

QList<long> TXSession::CardinalsOf(TWindow Window, const char *Property) const {
    QList<long> Values;
    TProperty Numbers;
    // An empty list stands for a missing property and for one of another format, so callers check
    // the size before they take an element.
    if (!Connection->Read(Window, Property, Numbers) || Numbers.Format != 32)
        return Values;
    // Xlib hands 32-bit items to the client as longs.
    const auto *Items = reinterpret_cast<const long *>(Numbers.Data);
    for (unsigned long I = 0; I < Numbers.Count; ++I)
        Values.append(Items[I]);
    return Values;
}

std::optional<bool> TXSession::WantsInput(TWindow Window) const {
    XWMHints *Hints = XGetWMHints(Connection->X, Window);
    if (!Hints)
        return std::nullopt;
    // Stays empty when the window has hints but says nothing about input, so "not stated" is kept
    // apart from a plain no.
    std::optional<bool> Input;
    if (Hints->flags & InputHint)
        Input = Hints->input != False;
    XFree(Hints);
    return Input;
}

bool TXSession::OverrideRedirect(TWindow Window) const {
    XWindowAttributes Attributes;
    return XGetWindowAttributes(Connection->X, Window, &Attributes) && Attributes.override_redirect;
}

std::optional<TXSession::TWindow> TXSession::TransientFor(TWindow Window) const {
    ::Window Owner = 0;
    if (!XGetTransientForHint(Connection->X, Window, &Owner))
        return std::nullopt;
    return Owner;
}

QRect TXSession::Geometry(TWindow Window) const {
    ::Window Root = 0, Child = 0;
    int X = 0, Y = 0, RootX = 0, RootY = 0;
    unsigned Width = 0, Height = 0, Border = 0, Depth = 0;
    // XGetGeometry's own position is relative to the parent, which is the window manager's frame
    // for a managed window. Translating the window's (0, 0) to the root gives its place on the
    // screen: at (5, 30) in a borderless frame at (100, 100) it is (105, 130). On failure the
    // rectangle is empty.
    if (!XGetGeometry(Connection->X, Window, &Root, &X, &Y, &Width, &Height, &Border, &Depth) ||
        !XTranslateCoordinates(Connection->X, Window, Root, 0, 0, &RootX, &RootY, &Child))
        return {};
    return QRect(RootX, RootY, int(Width), int(Height));
}

QRect TXSession::FrameGeometry(TWindow Window) const {
    const QRect Client = Geometry(Window);
    // Extents of 1, 1, 30 and 1 around a 200x100 window at (50, 80) give a frame of 202x131 at
    // (49, 50). A window without them is taken to have no frame.
    const QList<long> Extents = CardinalsOf(Window, "_NET_FRAME_EXTENTS");
    if (Extents.size() != 4)
        return Client;
    // Left, right, top, bottom.
    return Client.adjusted(-int(Extents[0]), -int(Extents[2]), int(Extents[1]), int(Extents[3]));
}

bool TXSession::Mapped(TWindow Window) const {
    XWindowAttributes Attributes;
    // IsViewable also asks that every ancestor is mapped, so a window inside a hidden frame does
    // not count.
    return XGetWindowAttributes(Connection->X, Window, &Attributes) &&
           Attributes.map_state == IsViewable;
}

std::optional<TXSession::TSizeHints> TXSession::NormalHints(TWindow Window) const {
    XSizeHints Hints{};
    long Supplied = 0;
    if (!XGetWMNormalHints(Connection->X, Window, &Hints, &Supplied))
        return std::nullopt;
    // The flags say which sizes the window really gave; the fields of the others would read as 0,
    // so those sizes stay at the default of TSizeHints.
    TSizeHints Result;
    if (Hints.flags & PMinSize)
        Result.Min = QSize(Hints.min_width, Hints.min_height);
    if (Hints.flags & PMaxSize)
        Result.Max = QSize(Hints.max_width, Hints.max_height);
    return Result;
}

QRegion TXSession::ShapeOf(TWindow Window, int Kind) const {
    int Count = 0, Ordering = 0;
    XRectangle *Rectangles = XShapeGetRectangles(Connection->X, Window, Kind, &Count, &Ordering);
    // The server's rectangles are relative to the window, so they are moved by its place on the
    // screen and can be compared with screen coordinates.
    const QPoint Origin = Geometry(Window).topLeft();
    QRegion Shape;
    // A window whose shape was never set reports one rectangle covering it all, while a shape set
    // to nothing has a count of 0 and gives an empty region.
    for (int I = 0; I < Count; ++I)
        Shape += QRect(Rectangles[I].x, Rectangles[I].y, Rectangles[I].width, Rectangles[I].height)
                     .translated(Origin);
    if (Rectangles)
        XFree(Rectangles);
    return Shape;
}

QRegion TXSession::BoundingShape(TWindow Window) const {
    return ShapeOf(Window, ShapeBounding);
}

QRegion TXSession::InputShape(TWindow Window) const {
    // The server delivers the pointer only where both shapes agree, so an input shape larger than
    // the visible one gains nothing outside it.
    return ShapeOf(Window, ShapeInput) & ShapeOf(Window, ShapeBounding);
}
