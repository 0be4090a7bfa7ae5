#include "XSession.h"

#include "Poll.h"

#include <QtCore/QDeadlineTimer>
#include <QtTest/QTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

namespace {
// Windows come and go while the tests look at them; a query about a window
// that has just gone answers "nothing" instead of ending the test process.
int IgnoreXErrors(::Display *, XErrorEvent *) {
    return 0;
}

struct TProperty {
    Atom Type = 0;
    int Format = 0;
    unsigned long Count = 0;
    unsigned char *Data = nullptr;
    ~TProperty() {
        if (Data)
            XFree(Data);
    }
};
} // namespace

struct TXSession::TConnection {
    ::Display *X = nullptr;
    ~TConnection() {
        if (X)
            XCloseDisplay(X);
    }
    Atom Intern(const char *Name) const { return XInternAtom(X, Name, False); }
    bool Read(TWindow Window, const char *Name, TProperty &Out) const {
        unsigned long After = 0;
        return XGetWindowProperty(X, Window, Intern(Name), 0, 1 << 20, False, AnyPropertyType,
                                  &Out.Type, &Out.Format, &Out.Count, &After,
                                  &Out.Data) == Success &&
               Out.Data != nullptr;
    }
};

TXSession::TXSession(QSize ScreenSize) : Size(ScreenSize) {
    XSetErrorHandler(IgnoreXErrors);
    if (StartServer())
        StartWindowManager();
}

TXSession::~TXSession() {
    Connection.reset();
    for (QProcess *Process : {&WindowManager, &Server}) {
        if (Process->state() == QProcess::NotRunning)
            continue;
        Process->terminate();
        if (!Process->waitForFinished(5000)) {
            Process->kill();
            Process->waitForFinished(5000);
        }
    }
}

bool TXSession::StartServer() {
    // Xvfb writes the display number it chose to the descriptor given with
    // -displayfd: here its standard output, which we read.
    Server.setProcessChannelMode(QProcess::SeparateChannels);
    Server.setStandardErrorFile(QProcess::nullDevice());
    Server.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"),
                  QStringLiteral("%1x%2x24").arg(Size.width()).arg(Size.height()),
                  QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!Server.waitForStarted(StartDeadlineMs)) {
        Error = QStringLiteral("Xvfb does not start: ") + Server.errorString();
        return false;
    }
    QDeadlineTimer Deadline(StartDeadlineMs);
    QByteArray Number;
    while (!Number.contains('\n')) {
        if (Deadline.hasExpired() || Server.state() == QProcess::NotRunning) {
            Error = QStringLiteral("Xvfb does not report its display number");
            return false;
        }
        Server.waitForReadyRead(100);
        Number += Server.readAllStandardOutput();
    }
    Display = QLatin1Char(':') + QString::fromLatin1(Number.trimmed());
    Connection = std::make_unique<TConnection>();
    Connection->X = XOpenDisplay(Display.toLatin1().constData());
    if (!Connection->X) {
        Error = QStringLiteral("cannot connect to Xvfb on ") + Display;
        return false;
    }
    return true;
}

bool TXSession::StartWindowManager() {
    WindowManager.setProcessEnvironment(Environment());
    WindowManager.setStandardOutputFile(QProcess::nullDevice());
    WindowManager.setStandardErrorFile(QProcess::nullDevice());
    // openbox owns the screen some time before it handles map requests: a
    // window mapped in between is never shown. Its start-up command runs once
    // it is ready, and marks the root window.
    WindowManager.start(QStringLiteral("openbox"),
                        {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                         QStringLiteral("xprop -root -f VEXO_WM_READY 8s -set VEXO_WM_READY 1")});
    const TWindow Root = DefaultRootWindow(Connection->X);
    const bool Ready = WaitFor(
        [&] {
            TProperty Check;
            TProperty Marker;
            return XGetSelectionOwner(Connection->X, Connection->Intern("WM_S0")) != 0 &&
                   Connection->Read(Root, "_NET_SUPPORTING_WM_CHECK", Check) &&
                   Connection->Read(Root, "VEXO_WM_READY", Marker);
        },
        StartDeadlineMs);
    if (!Ready)
        Error = QStringLiteral("openbox does not take over the display ") + Display;
    return Ready;
}

QProcessEnvironment TXSession::Environment() const {
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    Env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    Env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    Env.remove(QStringLiteral("XDG_SESSION_TYPE"));
    Env.insert(QStringLiteral("DISPLAY"), Display);
    return Env;
}

QImage TXSession::Screenshot() const {
    ::Display *X = Connection->X;
    XImage *Shot = XGetImage(X, DefaultRootWindow(X), 0, 0, unsigned(Size.width()),
                             unsigned(Size.height()), AllPlanes, ZPixmap);
    if (!Shot)
        return {};
    QImage Image(Size, QImage::Format_RGB32);
    for (int Y = 0; Y < Size.height(); ++Y) {
        auto *Line = reinterpret_cast<QRgb *>(Image.scanLine(Y));
        for (int X0 = 0; X0 < Size.width(); ++X0)
            Line[X0] = QRgb(XGetPixel(Shot, X0, Y)) | 0xFF000000u;
    }
    XDestroyImage(Shot);
    return Image;
}

bool TXSession::Run(const QString &Program, const QStringList &Arguments, QString *Output) const {
    QProcess Client;
    Client.setProcessEnvironment(Environment());
    Client.start(Program, Arguments);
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

bool TXSession::Click(QPoint At, int Button) const {
    return Run(QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), QString::number(At.x()), QString::number(At.y()),
                QStringLiteral("click"), QString::number(Button)});
}

bool TXSession::Drag(QPoint From, QPoint To, int Steps, int Button,
                     const std::function<bool(QPoint)> &Moved) const {
    const QString ButtonText = QString::number(Button);
    if (!Run(QStringLiteral("xdotool"),
             {QStringLiteral("mousemove"), QString::number(From.x()), QString::number(From.y()),
              QStringLiteral("mousedown"), ButtonText}))
        return false;
    bool Followed = true;
    for (int Step = 1; Step <= Steps && Followed; ++Step) {
        const QPoint Pointer = From + (To - From) * Step / Steps;
        Followed = Run(QStringLiteral("xdotool"),
                       {QStringLiteral("mousemove"), QString::number(Pointer.x()),
                        QString::number(Pointer.y())}) &&
                   WaitFor([&] { return Moved(Pointer); });
        if (!Followed)
            qWarning("drag: step %d of %d to (%d, %d) not followed", Step, Steps, Pointer.x(),
                     Pointer.y());
    }
    // The button goes up even after a failed step, so the next test starts
    // with no button held.
    return Run(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), ButtonText}) && Followed;
}

QList<TXSession::TWindow> TXSession::ClientWindows(std::optional<qint64> Pid) const {
    QList<TWindow> Windows;
    TProperty List;
    if (!Connection->Read(DefaultRootWindow(Connection->X), "_NET_CLIENT_LIST", List))
        return Windows;
    const auto *Ids = reinterpret_cast<const unsigned long *>(List.Data);
    for (unsigned long I = 0; I < List.Count; ++I) {
        if (Pid) {
            const QList<long> WindowPid = CardinalsOf(Ids[I], "_NET_WM_PID");
            if (WindowPid.isEmpty() || WindowPid.front() != *Pid)
                continue;
        }
        Windows.append(Ids[I]);
    }
    return Windows;
}

TXSession::TWindow TXSession::ActiveWindow() const {
    const QList<long> Active = CardinalsOf(DefaultRootWindow(Connection->X), "_NET_ACTIVE_WINDOW");
    return Active.isEmpty() ? 0 : TWindow(Active.front());
}

QList<TXSession::TWindow> TXSession::StackingOrder() const {
    QList<TWindow> Windows;
    TProperty List;
    if (!Connection->Read(DefaultRootWindow(Connection->X), "_NET_CLIENT_LIST_STACKING", List))
        return Windows;
    const auto *Ids = reinterpret_cast<const unsigned long *>(List.Data);
    for (unsigned long I = 0; I < List.Count; ++I)
        Windows.append(Ids[I]);
    return Windows;
}

QString TXSession::NetWmName(TWindow Window) const {
    TProperty Name;
    if (!Connection->Read(Window, "_NET_WM_NAME", Name))
        return {};
    return QString::fromUtf8(reinterpret_cast<const char *>(Name.Data), qsizetype(Name.Count));
}

QString TXSession::WmName(TWindow Window) const {
    TProperty Name;
    if (!Connection->Read(Window, "WM_NAME", Name))
        return {};
    // A STRING property is Latin-1.
    return QString::fromLatin1(reinterpret_cast<const char *>(Name.Data), qsizetype(Name.Count));
}

QStringList TXSession::AtomsOf(TWindow Window, const char *Property) const {
    QStringList Names;
    TProperty Atoms;
    if (!Connection->Read(Window, Property, Atoms) || Atoms.Format != 32)
        return Names;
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
    if (!Connection->Read(Window, Property, Numbers) || Numbers.Format != 32)
        return Values;
    // Xlib hands 32-bit items to the client as longs.
    const auto *Items = reinterpret_cast<const long *>(Numbers.Data);
    for (unsigned long I = 0; I < Numbers.Count; ++I)
        Values.append(Items[I]);
    return Values;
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
    if (!XGetGeometry(Connection->X, Window, &Root, &X, &Y, &Width, &Height, &Border, &Depth) ||
        !XTranslateCoordinates(Connection->X, Window, Root, 0, 0, &RootX, &RootY, &Child))
        return {};
    return QRect(RootX, RootY, int(Width), int(Height));
}

QRect TXSession::FrameGeometry(TWindow Window) const {
    const QRect Client = Geometry(Window);
    const QList<long> Extents = CardinalsOf(Window, "_NET_FRAME_EXTENTS");
    if (Extents.size() != 4)
        return Client;
    // Left, right, top, bottom.
    return Client.adjusted(-int(Extents[0]), -int(Extents[2]), int(Extents[1]), int(Extents[3]));
}

bool TXSession::Mapped(TWindow Window) const {
    XWindowAttributes Attributes;
    return XGetWindowAttributes(Connection->X, Window, &Attributes) &&
           Attributes.map_state == IsViewable;
}

std::optional<TXSession::TSizeHints> TXSession::NormalHints(TWindow Window) const {
    XSizeHints Hints{};
    long Supplied = 0;
    if (!XGetWMNormalHints(Connection->X, Window, &Hints, &Supplied))
        return std::nullopt;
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
    const QPoint Origin = Geometry(Window).topLeft();
    QRegion Shape;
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
    return ShapeOf(Window, ShapeInput) & ShapeOf(Window, ShapeBounding);
}
