// Starting a desktop session: its X server, its session bus and its window
// manager, each the way that desktop starts it, and waiting until each is
// ready for the program.
#include "XSession.h"

#include "Poll.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtDBus/QDBusConnection>

// Xlib's macros (None, Bool, Status...) last, after every Qt header.
#include "XConnection.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <csignal>
#include <unistd.h>

namespace {
// Windows come and go while the tests look at them; a query about a window
// that has just gone answers "nothing" instead of ending the test process.
int IgnoreXErrors(::Display *, XErrorEvent *) {
    return 0;
}

// The name a desktop's own session gives in XDG_CURRENT_DESKTOP, which Qt
// reads to choose its theme.
QString CurrentDesktop(TDesktop Desktop) {
    switch (Desktop) {
    case TDesktop::Mutter:
    case TDesktop::MutterWayland:
    case TDesktop::GnomeShell:
    case TDesktop::GnomeShellWayland:
        return QStringLiteral("GNOME");
    case TDesktop::KWin:
    case TDesktop::KWinWayland:
        return QStringLiteral("KDE");
    case TDesktop::Xfwm4:
        return QStringLiteral("XFCE");
    case TDesktop::Openbox:
    case TDesktop::OpenboxPicom:
        break;
    }
    return {};
}

// A mode for the dummy driver: any timing within the monitor's wide ranges
// will do, at 60 frames a second; short blanking, which the monitor is said
// to support. The pixel clock in MHz, then the horizontal and vertical
// timings, as a mode line and xrandr --newmode take them.
QStringList ModeTimings(QSize Size) {
    const int Width = Size.width(), Height = Size.height();
    const int HTotal = Width + 160, VTotal = Height + 30;
    QStringList Timings{QString::number(double(HTotal) * VTotal * 60 / 1e6, 'f', 2)};
    for (const int Value :
         {Width, Width + 48, Width + 80, HTotal, Height, Height + 3, Height + 9, VTotal})
        Timings.append(QString::number(Value));
    return Timings;
}

QString ModeLine(QSize Size) {
    return QStringLiteral("    Modeline \"%1x%2\" %3\n")
        .arg(Size.width())
        .arg(Size.height())
        .arg(ModeTimings(Size).join(QLatin1Char(' ')));
}
// The services a session bus starts on demand (xfconfd for xfwm4,
// kglobalaccel for kwin) outlive it, writing their settings into the
// session's directories as they end: they end first.
void StopChildrenOf(qint64 Pid) {
    QFile List(QStringLiteral("/proc/%1/task/%1/children").arg(Pid));
    if (!List.open(QIODevice::ReadOnly))
        return;
    QList<pid_t> Children;
    for (const QByteArray &Id : List.readAll().split(' '))
        if (Id.trimmed().toInt() > 0)
            Children.append(pid_t(Id.trimmed().toInt()));
    for (const pid_t Child : Children)
        ::kill(Child, SIGTERM);
    // Ended once gone or left for the bus to reap.
    const auto Ended = [](pid_t Child) {
        QFile Stat(QStringLiteral("/proc/%1/stat").arg(Child));
        if (!Stat.open(QIODevice::ReadOnly))
            return true;
        const QByteArray Text = Stat.readAll();
        const qsizetype AfterName = Text.lastIndexOf(')');
        return AfterName < 0 || Text.mid(AfterName + 2, 1) == "Z";
    };
    WaitFor([&] { return std::all_of(Children.begin(), Children.end(), Ended); }, 5000);
}
} // namespace

const char *DesktopName(TDesktop Desktop) {
    switch (Desktop) {
    case TDesktop::Openbox:
        return "openbox";
    case TDesktop::OpenboxPicom:
        return "openbox with picom";
    case TDesktop::Mutter:
        return "mutter --x11";
    case TDesktop::KWin:
        return "kwin_x11";
    case TDesktop::Xfwm4:
        return "xfwm4 with its compositor";
    case TDesktop::MutterWayland:
        return "mutter --wayland --nested";
    case TDesktop::KWinWayland:
        return "kwin_wayland";
    case TDesktop::GnomeShell:
        return "gnome-shell --x11";
    case TDesktop::GnomeShellWayland:
        return "gnome-shell --nested --wayland";
    }
    return "?";
}

bool IsWayland(TDesktop Desktop) {
    return Desktop == TDesktop::MutterWayland || Desktop == TDesktop::KWinWayland ||
           Desktop == TDesktop::GnomeShellWayland;
}

namespace {
bool IsOpenbox(TDesktop Desktop) {
    return Desktop == TDesktop::Openbox || Desktop == TDesktop::OpenboxPicom;
}

bool IsGnomeShell(TDesktop Desktop) {
    return Desktop == TDesktop::GnomeShell || Desktop == TDesktop::GnomeShellWayland;
}

// The test extension that unlocks org.gnome.Shell.Eval.
const QString EvalExtension = QStringLiteral("vexo-e2e-eval@vexo.example");
} // namespace

TXSession::TXSession(TSessionSetup Wanted) : Setup(std::move(Wanted)) {
    XSetErrorHandler(IgnoreXErrors);
    if (!Dir.isValid()) {
        Error = QStringLiteral("no temporary directory for the session");
        return;
    }
    // The desktops keep their settings and caches in the session's own
    // directories: each test starts from their defaults and leaves nothing.
    for (const char *Sub : {"runtime", "config", "cache", "data"})
        QDir(Dir.path()).mkdir(QString::fromLatin1(Sub));
    QFile::setPermissions(Dir.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const bool ServerUp =
        Setup.OtherSizes.isEmpty() && Setup.Outputs.isEmpty() ? StartXvfb() : StartXorg();
    if (!ServerUp || !PlugOutputs() || !StartBus())
        return;
    const bool Gnome = IsGnomeShell(Setup.Desktop);
    if (Gnome && (!StartSystemBusStandIn() || !PrepareGnomeShell()))
        return;
    const bool Up = IsWayland(Setup.Desktop) ? StartWaylandDesktop() : StartX11Desktop();
    if (Up && Gnome)
        GnomeShellReady();
    if (!Up || !LoadResources() || !Setup.TaskList)
        return;
    if (Setup.BeforeTaskList && !Setup.BeforeTaskList(*this)) {
        Error = QStringLiteral("the user's data cannot be installed before the task list starts");
        return;
    }
    StartTaskList();
}

TXSession::~TXSession() {
    if (!BusAddress.isEmpty())
        QDBusConnection::disconnectFromBus(BusConnectionName());
    Connection.reset();
    ScreenConnection.reset();
    if (!XAuthority.isEmpty())
        qunsetenv("XAUTHORITY");
    // A nested mutter ends with its first client.
    if (FirstClientPid > 0)
        ::kill(pid_t(FirstClientPid), SIGTERM);
    for (auto Process = Processes.rbegin(); Process != Processes.rend(); ++Process) {
        QProcess &Stopping = **Process;
        if (Stopping.state() == QProcess::NotRunning)
            continue;
        if (&Stopping == Bus)
            StopChildrenOf(Stopping.processId());
        Stopping.terminate();
        if (!Stopping.waitForFinished(5000)) {
            Stopping.kill();
            Stopping.waitForFinished(5000);
        }
    }
}

QProcess &TXSession::NewProcess() {
    Processes.push_back(std::make_unique<QProcess>());
    return *Processes.back();
}

QProcessEnvironment TXSession::BaseEnvironment() const {
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    for (const char *Name :
         {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "DISPLAY", "XAUTHORITY",
          "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "DBUS_SESSION_BUS_ADDRESS", "SESSION_MANAGER"})
        Env.remove(QString::fromLatin1(Name));
    Env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Dir.filePath(QStringLiteral("runtime")));
    Env.insert(QStringLiteral("XDG_CONFIG_HOME"), Dir.filePath(QStringLiteral("config")));
    Env.insert(QStringLiteral("XDG_CACHE_HOME"), Dir.filePath(QStringLiteral("cache")));
    Env.insert(QStringLiteral("XDG_DATA_HOME"), Dir.filePath(QStringLiteral("data")));
    if (!BusAddress.isEmpty())
        Env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), BusAddress);
    const QString Current = CurrentDesktop(Setup.Desktop);
    if (!Current.isEmpty())
        Env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), Current);
    return Env;
}

QProcessEnvironment TXSession::Environment() const {
    QProcessEnvironment Env = BaseEnvironment();
    Env.insert(QStringLiteral("DISPLAY"), ProgramDisplay);
    for (const QString &Variable : Setup.Variables)
        Env.insert(Variable.section(QLatin1Char('='), 0, 0), Variable.section(QLatin1Char('='), 1));
    if (!XAuthority.isEmpty())
        Env.insert(QStringLiteral("XAUTHORITY"), XAuthority);
    if (IsWayland(Setup.Desktop)) {
        Env.insert(QStringLiteral("WAYLAND_DISPLAY"), WaylandDisplay);
        Env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    }
    return Env;
}

QProcessEnvironment TXSession::WaylandEnvironment() const {
    QProcessEnvironment Env = BaseEnvironment();
    Env.insert(QStringLiteral("WAYLAND_DISPLAY"), WaylandDisplay);
    Env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    return Env;
}

bool TXSession::ReadDisplayNumber(QProcess &Server, const QString &Name) {
    if (!Server.waitForStarted(StartDeadlineMs)) {
        Error = Name + QStringLiteral(" does not start: ") + Server.errorString();
        return false;
    }
    QDeadlineTimer Deadline(StartDeadlineMs);
    QByteArray Number;
    while (!Number.contains('\n')) {
        if (Deadline.hasExpired() || Server.state() == QProcess::NotRunning) {
            Error = Name + QStringLiteral(" does not report its display number");
            return false;
        }
        Server.waitForReadyRead(100);
        Number += Server.readAllStandardOutput();
    }
    ScreenDisplay = ProgramDisplay = QLatin1Char(':') + QString::fromLatin1(Number.trimmed());
    Connection = std::make_unique<TConnection>(ProgramDisplay);
    if (!Connection->X) {
        Error =
            QStringLiteral("cannot connect to ") + Name + QStringLiteral(" on ") + ProgramDisplay;
        return false;
    }
    return true;
}

bool TXSession::StartXvfb() {
    // The server writes the display number it chose to the descriptor given
    // with -displayfd: here its standard output, which we read.
    QProcess &Server = NewProcess();
    Server.setStandardErrorFile(Dir.filePath(QStringLiteral("xvfb.log")));
    const QSize Size = Setup.ScreenSize;
    Server.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"),
                  QStringLiteral("%1x%2x24").arg(Size.width()).arg(Size.height()),
                  QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    return ReadDisplayNumber(Server, QStringLiteral("Xvfb"));
}

bool TXSession::StartXorg() {
    // Xorg opens a virtual terminal and reads a configuration file from
    // anywhere only when it runs as root, as it does in CI.
    if (::geteuid() != 0) {
        Error = QStringLiteral("Xorg with the dummy driver runs here only as root");
        return false;
    }
    QList<QSize> Sizes{Setup.ScreenSize};
    Sizes += Setup.OtherSizes;
    QSize Largest;
    QString ModeLines, ModeNames;
    for (const QSize Size : Sizes) {
        Largest = Largest.expandedTo(Size);
        ModeLines += ModeLine(Size);
        ModeNames += QStringLiteral(" \"%1x%2\"").arg(Size.width()).arg(Size.height());
    }
    // The screen holds every monitor side by side.
    QSize Row = Setup.ScreenSize;
    for (const TOutput &Output : Setup.Outputs)
        Row =
            QSize(Row.width() + Output.Size.width(), std::max(Row.height(), Output.Size.height()));
    Largest = Largest.expandedTo(Row);
    // No input devices of the machine: xdotool's come through XTEST.
    const QString Config =
        QStringLiteral("Section \"ServerFlags\"\n"
                       "    Option \"AutoAddDevices\" \"false\"\n"
                       "    Option \"AutoEnableDevices\" \"false\"\n"
                       "    Option \"DontVTSwitch\" \"true\"\n"
                       "EndSection\n"
                       "Section \"Monitor\"\n"
                       "    Identifier \"Monitor0\"\n"
                       "    HorizSync 5.0-1000.0\n"
                       "    VertRefresh 5.0-200.0\n"
                       "    Option \"ReducedBlanking\"\n"
                       "%1"
                       "EndSection\n"
                       "Section \"Device\"\n"
                       "    Identifier \"Card0\"\n"
                       "    Driver \"dummy\"\n"
                       "    VideoRam %2\n"
                       "EndSection\n"
                       "Section \"Screen\"\n"
                       "    Identifier \"Screen0\"\n"
                       "    Device \"Card0\"\n"
                       "    Monitor \"Monitor0\"\n"
                       "    DefaultDepth 24\n"
                       "    SubSection \"Display\"\n"
                       "        Depth 24\n"
                       "        Modes%3\n"
                       "        Virtual %4 %5\n"
                       "    EndSubSection\n"
                       "EndSection\n")
            .arg(ModeLines)
            .arg(std::max(65536, Largest.width() * Largest.height() * 4 / 1024 * 2))
            .arg(ModeNames)
            .arg(Largest.width())
            .arg(Largest.height());
    QFile ConfigFile(Dir.filePath(QStringLiteral("xorg.conf")));
    QDir(Dir.path()).mkdir(QStringLiteral("xorg.conf.d"));
    if (!ConfigFile.open(QIODevice::WriteOnly) || ConfigFile.write(Config.toLatin1()) < 0) {
        Error = QStringLiteral("cannot write xorg.conf");
        return false;
    }
    ConfigFile.close();
    QProcess &Server = NewProcess();
    Server.setStandardErrorFile(Dir.filePath(QStringLiteral("xorg.stderr")));
    Server.start(QStringLiteral("Xorg"),
                 {QStringLiteral("-config"), ConfigFile.fileName(), QStringLiteral("-configdir"),
                  Dir.filePath(QStringLiteral("xorg.conf.d")), QStringLiteral("-logfile"),
                  Dir.filePath(QStringLiteral("Xorg.log")), QStringLiteral("-noreset"),
                  QStringLiteral("-novtswitch"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                  QStringLiteral("-displayfd"), QStringLiteral("1")});
    return ReadDisplayNumber(Server, QStringLiteral("Xorg"));
}

bool TXSession::PlugOutputs() {
    for (const TOutput &Output : Setup.Outputs) {
        // A mode name of its own: the driver already has modes named after
        // the common sizes.
        const QString Mode =
            QStringLiteral("%1x%2b").arg(Output.Size.width()).arg(Output.Size.height());
        QStringList Placed{QStringLiteral("--output"), Output.Name, QStringLiteral("--mode"), Mode};
        Placed += Output.Place;
        if (Output.Primary)
            Placed.append(QStringLiteral("--primary"));
        if (!Run(QStringLiteral("xrandr"),
                 QStringList{QStringLiteral("--newmode"), Mode} + ModeTimings(Output.Size)) ||
            !Run(QStringLiteral("xrandr"), {QStringLiteral("--addmode"), Output.Name, Mode}) ||
            !Run(QStringLiteral("xrandr"), Placed)) {
            Error = QStringLiteral("xrandr cannot plug in ") + Output.Name;
            return false;
        }
    }
    return true;
}

bool TXSession::LoadResources() {
    if (Setup.Resources.isEmpty())
        return true;
    QFile File(Dir.filePath(QStringLiteral("resources")));
    if (!File.open(QIODevice::WriteOnly) || File.write(Setup.Resources.toUtf8() + '\n') < 0) {
        Error = QStringLiteral("cannot write the X resources");
        return false;
    }
    File.close();
    if (!Run(QStringLiteral("xrdb"), {QStringLiteral("-merge"), File.fileName()})) {
        Error = QStringLiteral("xrdb cannot load ") + Setup.Resources;
        return false;
    }
    return true;
}

bool TXSession::StartBus() {
    // Without a session bus, libdbus's attempt to start one for Qt leaks a
    // buffer that LeakSanitizer reports; and the desktops talk over it.
    QProcess &Bus = NewProcess();
    this->Bus = &Bus;
    Bus.setStandardErrorFile(Dir.filePath(QStringLiteral("bus.log")));
    // The services it starts for an X11 desktop need its display:
    // kglobalaccel, which gives KWin its shortcuts (Alt+Tab), ends without.
    QProcessEnvironment BusEnvironment = BaseEnvironment();
    if (!IsWayland(Setup.Desktop))
        BusEnvironment.insert(QStringLiteral("DISPLAY"), ProgramDisplay);
    Bus.setProcessEnvironment(BusEnvironment);
    Bus.start(QStringLiteral("dbus-daemon"),
              {QStringLiteral("--session"), QStringLiteral("--nofork"),
               QStringLiteral("--nopidfile"),
               QStringLiteral("--address=unix:path=") + Dir.filePath(QStringLiteral("bus")),
               QStringLiteral("--print-address=1")});
    if (!Bus.waitForStarted(StartDeadlineMs)) {
        Error = QStringLiteral("dbus-daemon does not start: ") + Bus.errorString();
        return false;
    }
    QDeadlineTimer Deadline(StartDeadlineMs);
    QByteArray Address;
    while (!Address.contains('\n')) {
        if (Deadline.hasExpired() || Bus.state() == QProcess::NotRunning) {
            Error = QStringLiteral("dbus-daemon does not report its address");
            return false;
        }
        Bus.waitForReadyRead(100);
        Address += Bus.readAllStandardOutput();
    }
    BusAddress = QString::fromLatin1(Address.trimmed());
    return true;
}

bool TXSession::StartX11Desktop() {
    QProcess &Manager = NewProcess();
    Manager.setProcessEnvironment(Environment());
    Manager.setProcessChannelMode(QProcess::MergedChannels);
    Manager.setStandardOutputFile(Dir.filePath(QStringLiteral("window-manager.log")));
    const QString Name = QString::fromLatin1(DesktopName(Setup.Desktop));
    bool Composites = false;
    switch (Setup.Desktop) {
    case TDesktop::Openbox:
    case TDesktop::OpenboxPicom:
        // openbox owns the screen some time before it handles map requests:
        // a window mapped in between is never shown. Its start-up command
        // runs once it is ready, and marks the root window.
        Manager.start(QStringLiteral("openbox"),
                      {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                       QStringLiteral("xprop -root -f VEXO_WM_READY 8s -set VEXO_WM_READY 1")});
        if (Setup.Desktop == TDesktop::OpenboxPicom) {
            // Drawn with XRender, Xvfb having no OpenGL; no user's settings.
            QProcess &Compositor = NewProcess();
            Compositor.setProcessEnvironment(Environment());
            Compositor.setProcessChannelMode(QProcess::MergedChannels);
            Compositor.setStandardOutputFile(Dir.filePath(QStringLiteral("compositor.log")));
            Compositor.start(QStringLiteral("picom"),
                             {QStringLiteral("--backend"), QStringLiteral("xrender"),
                              QStringLiteral("--config"), QStringLiteral("/dev/null")});
            Composites = true;
        }
        break;
    case TDesktop::Mutter:
        Manager.start(
            QStringLiteral("mutter"),
            {QStringLiteral("--x11"), QStringLiteral("--replace"), QStringLiteral("--sm-disable")});
        Composites = true;
        break;
    case TDesktop::KWin:
        // Without OpenGL on Xvfb, kwin_x11 manages windows without compositing.
        Manager.start(QStringLiteral("kwin_x11"), {QStringLiteral("--replace")});
        break;
    case TDesktop::Xfwm4:
        Manager.start(QStringLiteral("xfwm4"),
                      {QStringLiteral("--replace"), QStringLiteral("--compositor=on")});
        Composites = true;
        break;
    case TDesktop::GnomeShell:
        Manager.setProcessEnvironment(GnomeShellEnvironment());
        Manager.start(
            QStringLiteral("gnome-shell"),
            {QStringLiteral("--x11"), QStringLiteral("--replace"), QStringLiteral("--sm-disable")});
        Composites = true;
        break;
    case TDesktop::MutterWayland:
    case TDesktop::KWinWayland:
    case TDesktop::GnomeShellWayland:
        Error = QStringLiteral("not an X11 desktop");
        return false;
    }
    const bool Owns = WaitFor(
        [&] {
            TProperty Check;
            TProperty Marker;
            return Connection->Owned("WM_S0") &&
                   Connection->Read(Connection->Root(), "_NET_SUPPORTING_WM_CHECK", Check) &&
                   (!Composites || Connection->Owned("_NET_WM_CM_S0")) &&
                   (!IsOpenbox(Setup.Desktop) ||
                    Connection->Read(Connection->Root(), "VEXO_WM_READY", Marker)) &&
                   Manager.state() != QProcess::NotRunning;
        },
        StartDeadlineMs);
    if (!Owns) {
        Error = Name + QStringLiteral(" does not take over the display ") + ProgramDisplay +
                (Composites ? QStringLiteral(" as a compositing manager") : QString());
        return false;
    }
    return IsOpenbox(Setup.Desktop) || ManagesNewWindows(*Connection, Name);
}

bool TXSession::ManagesNewWindows(const TConnection &On, const QString &Manager) {
    // A window manager selects the root window's map requests some time
    // after it claims the screen; a window mapped before that is shown
    // unmanaged. So a window of our own is mapped again until the manager
    // lists it, and then goes.
    ::Display *X = On.X;
    const ::Window Probe = XCreateSimpleWindow(X, On.Root(), 0, 0, 16, 16, 0, 0, 0);
    XStoreName(X, Probe, "vexo-e2e probe");
    const auto Listed = [&] { return On.Windows(On.Root(), "_NET_CLIENT_LIST").contains(Probe); };
    QDeadlineTimer Deadline(StartDeadlineMs);
    bool Managed = false;
    while (!Managed && !Deadline.hasExpired()) {
        XUnmapWindow(X, Probe);
        XMapWindow(X, Probe);
        XFlush(X);
        Managed = WaitFor(Listed, 500);
    }
    XDestroyWindow(X, Probe);
    XFlush(X);
    if (!Managed || !WaitFor([&] { return !Listed(); })) {
        Error = Manager + QStringLiteral(" does not manage a new window");
        return false;
    }
    return true;
}

namespace {
// Xfce's default top panel holding its task list alone, with the task list's
// default settings (a clock beside it would change the picture); its icons at
// 32 pixels, the size the program's icon is drawn at, so that a screenshot
// shows that icon pixel for pixel.
const char XfcePanel[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="40"/>
      <property name="icon-size" type="uint" value="32"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="tasklist">
      <property name="grouping" type="uint" value="1"/>
    </property>
  </property>
</channel>
)";
} // namespace

// Plasma's shell comes up in its default layout, a panel along the bottom
// with the icons-only task manager; Qt 5 answers a screen reader only when
// told to. Either panel is ready once it keeps its strip of the screen from
// windows.
bool TXSession::StartTaskList() {
    QProcess &Panel = NewProcess();
    QProcessEnvironment Env = Environment();
    Panel.setProcessChannelMode(QProcess::MergedChannels);
    Panel.setStandardOutputFile(Dir.filePath(QStringLiteral("panel.log")));
    QString Name;
    if (Setup.Desktop == TDesktop::Xfwm4) {
        Name = QStringLiteral("xfce4-panel");
        const QString Channels = QStringLiteral("config/xfce4/xfconf/xfce-perchannel-xml");
        QFile Settings(Dir.filePath(Channels + QStringLiteral("/xfce4-panel.xml")));
        if (!QDir(Dir.path()).mkpath(Channels) || !Settings.open(QIODevice::WriteOnly) ||
            Settings.write(XfcePanel) < 0) {
            Error = QStringLiteral("cannot write the settings of xfce4-panel");
            return false;
        }
        Settings.close();
    } else if (Setup.Desktop == TDesktop::KWin) {
        Name = QStringLiteral("plasmashell");
        Env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    } else {
        Error =
            QStringLiteral("no task list for ") + QString::fromLatin1(DesktopName(Setup.Desktop));
        return false;
    }
    Panel.setProcessEnvironment(Env);
    Panel.start(Name, {});
    const QRect Screen(QPoint(0, 0), Setup.ScreenSize);
    if (!WaitFor([&] { return WorkArea() != Screen || Panel.state() == QProcess::NotRunning; },
                 StartDeadlineMs) ||
        WorkArea() == Screen) {
        Error = Name + QStringLiteral(" keeps no strip of the screen");
        return false;
    }
    return true;
}

bool TXSession::StartWaylandDesktop() {
    const QSize Size = Setup.ScreenSize;
    WaylandDisplay = QStringLiteral("vexo-wayland");
    if (Setup.Desktop == TDesktop::GnomeShellWayland)
        return StartGnomeShellWayland();
    // The compositor gives its clients the DISPLAY (and XAUTHORITY) of its
    // XWayland, which it starts before its first client: a small script
    // that writes them down, and then stays as long as this test process
    // does, since mutter ends with it.
    const QString Learned = Dir.filePath(QStringLiteral("xwayland"));
    const QString Script = Dir.filePath(QStringLiteral("first-client"));
    QFile ScriptFile(Script);
    if (!ScriptFile.open(QIODevice::WriteOnly) ||
        ScriptFile.write(QStringLiteral("#!/bin/sh\n"
                                        "printf '%s\\n%s\\n%s\\n' \"$DISPLAY\" \"$XAUTHORITY\" "
                                        "\"$$\" > '%1.part' && mv '%1.part' '%1'\n"
                                        "exec tail --pid=%2 -f /dev/null\n")
                             .arg(Learned)
                             .arg(QCoreApplication::applicationPid())
                             .toUtf8()) < 0) {
        Error = QStringLiteral("cannot write the compositor's first client");
        return false;
    }
    ScriptFile.close();
    ScriptFile.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcess &Compositor = NewProcess();
    QProcessEnvironment Env = BaseEnvironment();
    Env.insert(QStringLiteral("DISPLAY"), ScreenDisplay);
    Compositor.setProcessChannelMode(QProcess::MergedChannels);
    Compositor.setStandardOutputFile(Dir.filePath(QStringLiteral("compositor.log")));
    const QString Name = QString::fromLatin1(DesktopName(Setup.Desktop));
    if (Setup.Desktop == TDesktop::MutterWayland) {
        // Its output, nested in a window of Xvfb, is as large as this.
        Env.insert(QStringLiteral("MUTTER_DEBUG_DUMMY_MODE_SPECS"),
                   QStringLiteral("%1x%2").arg(Size.width()).arg(Size.height()));
        Compositor.setProcessEnvironment(Env);
        Compositor.start(QStringLiteral("mutter"),
                         {QStringLiteral("--wayland"), QStringLiteral("--nested"),
                          QStringLiteral("--sm-disable"), QStringLiteral("--wayland-display"),
                          WaylandDisplay, QStringLiteral("--"), Script});
    } else {
        // The packaged kwin_wayland carries a file capability, which exec
        // refuses where the test runs; a copy carries none.
        const QString Packaged = QStandardPaths::findExecutable(QStringLiteral("kwin_wayland"));
        const QString Copy = Dir.filePath(QStringLiteral("kwin_wayland"));
        if (Packaged.isEmpty() || !QFile::copy(Packaged, Copy)) {
            Error = QStringLiteral("cannot copy kwin_wayland");
            return false;
        }
        QFile::setPermissions(Copy, QFile::ReadOwner | QFile::ExeOwner);
        Compositor.setProcessEnvironment(Env);
        Compositor.start(Copy,
                         {QStringLiteral("--x11-display"), ScreenDisplay,
                          QStringLiteral("--xwayland"), QStringLiteral("--socket"), WaylandDisplay,
                          QStringLiteral("--width"), QString::number(Size.width()),
                          QStringLiteral("--height"), QString::number(Size.height()), Script});
    }
    if (!WaitFor(
            [&] { return QFile::exists(Learned) || Compositor.state() == QProcess::NotRunning; },
            StartDeadlineMs) ||
        !QFile::exists(Learned)) {
        Error = Name + QStringLiteral(" does not start its XWayland and first client");
        return false;
    }
    QFile LearnedFile(Learned);
    LearnedFile.open(QIODevice::ReadOnly);
    const QStringList Lines =
        QString::fromLocal8Bit(LearnedFile.readAll()).split(QLatin1Char('\n'));
    if (Lines.size() < 3 || Lines[0].isEmpty()) {
        Error = Name + QStringLiteral(" gives its first client no DISPLAY");
        return false;
    }
    ProgramDisplay = Lines[0];
    XAuthority = Lines[1];
    FirstClientPid = Lines[2].toLongLong();
    return ReachWaylandDesktop(Name, Size);
}

// Once the compositor has told the DISPLAY and XAUTHORITY of its XWayland:
// waits until it shows its output and manages the windows of its XWayland.
bool TXSession::ReachWaylandDesktop(const QString &Name, const QSize &Size) {
    // Xlib reads the authority file from the environment only.
    if (!XAuthority.isEmpty())
        qputenv("XAUTHORITY", XAuthority.toLocal8Bit());
    ScreenConnection = std::move(Connection);
    Connection = std::make_unique<TConnection>(ProgramDisplay);
    if (!Connection->X) {
        Error = QStringLiteral("cannot connect to the XWayland of ") + Name +
                QStringLiteral(" on ") + ProgramDisplay;
        return false;
    }
    // The compositor's output window covers the screen of Xvfb, which has no
    // window manager to move it.
    const bool Shown = WaitFor(
        [&] {
            ::Window Root = 0, Parent = 0;
            ::Window *Children = nullptr;
            unsigned Count = 0;
            if (!XQueryTree(ScreenConnection->X, ScreenConnection->Root(), &Root, &Parent,
                            &Children, &Count))
                return false;
            bool Covers = false;
            for (unsigned I = 0; I < Count && !Covers; ++I) {
                XWindowAttributes Attributes;
                Covers = XGetWindowAttributes(ScreenConnection->X, Children[I], &Attributes) &&
                         Attributes.map_state == IsViewable && Attributes.x == 0 &&
                         Attributes.y == 0 && QSize(Attributes.width, Attributes.height) == Size;
            }
            if (Children)
                XFree(Children);
            return Covers;
        },
        StartDeadlineMs);
    if (!Shown) {
        Error =
            Name + QStringLiteral(" shows no output window over the screen of ") + ScreenDisplay;
        return false;
    }
    const bool Owns = WaitFor(
        [&] {
            TProperty Check;
            return Connection->Owned("WM_S0") &&
                   Connection->Read(Connection->Root(), "_NET_SUPPORTING_WM_CHECK", Check);
        },
        StartDeadlineMs);
    if (!Owns) {
        Error = Name + QStringLiteral(" does not manage the windows of its XWayland");
        return false;
    }
    return ManagesNewWindows(*Connection, Name);
}

// gnome-shell asks logind for the seat when the machine has systemd's seat
// directory, and gives up without an answer: a second session bus stands in
// for the system bus, where no logind answers and it goes on without.
bool TXSession::StartSystemBusStandIn() {
    QProcess &SystemBus = NewProcess();
    SystemBus.setStandardErrorFile(Dir.filePath(QStringLiteral("system-bus.log")));
    SystemBus.setProcessEnvironment(BaseEnvironment());
    const QString Address =
        QStringLiteral("unix:path=") + Dir.filePath(QStringLiteral("system-bus"));
    SystemBus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"),
                     QStringLiteral("--nopidfile"), QStringLiteral("--address=") + Address});
    if (!SystemBus.waitForStarted(StartDeadlineMs) ||
        !WaitFor([&] { return QFile::exists(Dir.filePath(QStringLiteral("system-bus"))); },
                 StartDeadlineMs)) {
        Error = QStringLiteral("the stand-in system bus does not start");
        return false;
    }
    SystemBusAddress = Address;
    return true;
}

// A user's GNOME as a school sets it up, with the test extension enabled and
// without animations, so that the overview and the switcher come and go at
// once. The settings are a key file, read without dconf.
bool TXSession::PrepareGnomeShell() {
    QDir Data(DataHome());
    const QString Extension = QStringLiteral("gnome-shell/extensions/") + EvalExtension;
    QDir(Dir.path()).mkdir(QStringLiteral("home"));
    bool Written = Data.mkpath(Extension) &&
                   QDir(Dir.path()).mkpath(QStringLiteral("config/glib-2.0/settings"));
    for (const char *File : {"metadata.json", "extension.js"})
        Written =
            Written &&
            QFile::copy(QStringLiteral(VEXO_E2E_DIR "/gnome-shell-extension/") +
                            QString::fromLatin1(File),
                        Data.filePath(Extension + QLatin1Char('/') + QString::fromLatin1(File)));
    QFile Settings(Dir.filePath(QStringLiteral("config/glib-2.0/settings/keyfile")));
    Written = Written && Settings.open(QIODevice::WriteOnly) &&
              Settings.write(QStringLiteral("[org/gnome/shell]\n"
                                            "enabled-extensions=['%1']\n"
                                            "[org/gnome/desktop/interface]\n"
                                            "enable-animations=false\n")
                                 .arg(EvalExtension)
                                 .toUtf8()) > 0;
    if (!Written)
        Error = QStringLiteral("cannot set up GNOME Shell's settings and test extension");
    return Written;
}

QProcessEnvironment TXSession::GnomeShellEnvironment() const {
    QProcessEnvironment Env = BaseEnvironment();
    Env.insert(QStringLiteral("HOME"), Dir.filePath(QStringLiteral("home")));
    Env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), SystemBusAddress);
    Env.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
    if (IsWayland(Setup.Desktop)) {
        Env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        Env.insert(QStringLiteral("DISPLAY"), ScreenDisplay);
    } else {
        Env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("x11"));
        Env.insert(QStringLiteral("DISPLAY"), ProgramDisplay);
    }
    return Env;
}

// gnome-shell runs no first client: it names its XWayland's display in its
// log, and keeps that display's authority file in the runtime directory.
bool TXSession::StartGnomeShellWayland() {
    const QSize Size = Setup.ScreenSize;
    const QString Name = QString::fromLatin1(DesktopName(Setup.Desktop));
    QProcess &Shell = NewProcess();
    QProcessEnvironment Env = GnomeShellEnvironment();
    Env.insert(QStringLiteral("MUTTER_DEBUG_DUMMY_MODE_SPECS"),
               QStringLiteral("%1x%2").arg(Size.width()).arg(Size.height()));
    Shell.setProcessEnvironment(Env);
    Shell.setProcessChannelMode(QProcess::MergedChannels);
    const QString Log = Dir.filePath(QStringLiteral("compositor.log"));
    Shell.setStandardOutputFile(Log);
    Shell.start(QStringLiteral("gnome-shell"),
                {QStringLiteral("--nested"), QStringLiteral("--wayland"),
                 QStringLiteral("--sm-disable"), QStringLiteral("--wayland-display"),
                 WaylandDisplay});
    const QRegularExpression Public(QStringLiteral("Using public X11 display (:\\d+)"));
    const QDir Runtime(Dir.filePath(QStringLiteral("runtime")));
    const QStringList AuthorityFiles{QStringLiteral(".mutter-Xwaylandauth.*")};
    const bool Learned = WaitFor(
        [&] {
            QFile LogFile(Log);
            if (!LogFile.open(QIODevice::ReadOnly))
                return Shell.state() == QProcess::NotRunning;
            const QRegularExpressionMatch Match =
                Public.match(QString::fromLocal8Bit(LogFile.readAll()));
            const QStringList Authority =
                Runtime.entryList(AuthorityFiles, QDir::Files | QDir::Hidden);
            if (Match.hasMatch() && !Authority.isEmpty()) {
                ProgramDisplay = Match.captured(1);
                XAuthority = Runtime.filePath(Authority.front());
                return true;
            }
            return Shell.state() == QProcess::NotRunning;
        },
        StartDeadlineMs);
    if (!Learned || ProgramDisplay == ScreenDisplay) {
        Error = Name + QStringLiteral(" does not start its XWayland");
        return false;
    }
    return ReachWaylandDesktop(Name, Size);
}

// The shell starts in its overview, where a window cannot be used: once it
// has started and answers Eval, the overview is closed.
bool TXSession::GnomeShellReady() {
    QString Json;
    const bool Started = WaitFor(
        [&] {
            return ShellEval(QStringLiteral("Main.layoutManager._startingUp"), &Json, false) &&
                   Json == QLatin1String("false");
        },
        StartDeadlineMs);
    if (!Started) {
        Error = QStringLiteral("GNOME Shell does not answer Eval: is its test extension enabled?");
        return false;
    }
    const bool Closed =
        ShellEval(QStringLiteral("Main.overview.hide()")) && WaitFor([&] {
            return ShellEval(
                       QStringLiteral("Main.overview.visible || Main.overview.animationInProgress"),
                       &Json) &&
                   Json == QLatin1String("false");
        });
    if (!Closed)
        Error = QStringLiteral("GNOME Shell's overview does not close");
    return Closed;
}
