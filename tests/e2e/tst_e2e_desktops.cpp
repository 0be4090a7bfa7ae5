// The overlay on each desktop schools run, with its own window manager:
// Panel1 stays in front of a window the user opens and activates after the
// program, a tap beside the panel reaches that window, a tap on a die rolls
// it without taking the focus, a drag moves the panel's window where the
// pointer takes it, and the close picture ends the program. Alt+Tab never
// takes the keyboard from the window that has it, on GNOME the program
// launched from its desktop entry is that entry's app, and KDE's and Xfce's
// task lists show it as that entry.
#include "Overlay.h"
#include "Poll.h"
#include "Version.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtTest/QTest>

#include <memory>

Q_DECLARE_METATYPE(TDesktop)

namespace {
bool IsGnomeShell(TDesktop Desktop) {
    return Desktop == TDesktop::GnomeShell || Desktop == TDesktop::GnomeShellWayland;
}

const QString ProgramName = QString::fromLatin1(Version::ProgramName);
// The name of the program's desktop entry and of its icon.
const QString AppId = QString::fromLatin1(Version::AppId);
// The program's desktop entry as the build makes it, and as a user has it
// installed; the id GNOME knows it by.
const QString EntryId = AppId + QStringLiteral(".desktop");

// Installs the program's desktop entry as built, and its icon, in the
// user's data of the session, the entry starting Exec.
bool InstallEntry(const TXSession &X, const QString &Exec) {
    QFile Built(QStringLiteral(VEXO_DESKTOP_ENTRY));
    if (!Built.open(QIODevice::ReadOnly)) {
        qWarning("cannot read %s", VEXO_DESKTOP_ENTRY);
        return false;
    }
    QString Entry = QString::fromUtf8(Built.readAll());
    Entry.replace(
        QRegularExpression(QStringLiteral("^(Try)?Exec=.*$"), QRegularExpression::MultilineOption),
        QStringLiteral("\\1Exec=") + Exec);
    const QDir Data(X.DataHome());
    QFile Installed(Data.filePath(QStringLiteral("applications/") + EntryId));
    if (!Data.mkpath(QStringLiteral("applications")) || !Installed.open(QIODevice::WriteOnly) ||
        Installed.write(Entry.toUtf8()) <= 0)
        return false;
    for (const int Size : {32, 48, 64, 128, 256}) {
        const QString Folder = QStringLiteral("icons/hicolor/%1x%1/apps").arg(Size);
        if (!Data.mkpath(Folder) ||
            !QFile::copy(QStringLiteral(VEXO_RESOURCES_DIR "/icons/vexo-des-%1.png").arg(Size),
                         Data.filePath(Folder + QLatin1Char('/') + AppId + QStringLiteral(".png"))))
            return false;
    }
    return true;
}

// A button the desktop's panel shows, as a screen reader reads it.
struct TPanelButton {
    QString Name;
    QString Description;
    QRect Place;
};

// The buttons the panel (its application's name) shows now.
QList<TPanelButton> PanelButtons(const TXSession &X, const QString &Panel) {
    QProcess Client;
    Client.setProcessEnvironment(X.Environment());
    // Debian's pyatspi belongs to the system's Python.
    Client.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(TASKLIST_CLIENT), Panel});
    QList<TPanelButton> Buttons;
    if (!Client.waitForFinished(ReactionDeadlineMs) || Client.exitCode() != 0) {
        qWarning("the AT-SPI client says: %s", Client.readAllStandardError().constData());
        return Buttons;
    }
    for (const QJsonValue Value : QJsonDocument::fromJson(Client.readAllStandardOutput()).array()) {
        const QJsonObject Button = Value.toObject();
        Buttons.append({Button.value(QLatin1String("name")).toString(),
                        Button.value(QLatin1String("description")).toString(),
                        QRect(Button.value(QLatin1String("x")).toInt(),
                              Button.value(QLatin1String("y")).toInt(),
                              Button.value(QLatin1String("width")).toInt(),
                              Button.value(QLatin1String("height")).toInt())});
    }
    return Buttons;
}

QList<TPanelButton> Named(const QList<TPanelButton> &Buttons, const QString &Name) {
    QList<TPanelButton> Found;
    for (const TPanelButton &Button : Buttons)
        if (Button.Name == Name)
            Found.append(Button);
    return Found;
}

// Whether Screen shows every opaque pixel of Icon somewhere inside Place.
bool ShowsIcon(const QImage &Screen, QRect Place, const QImage &Icon) {
    for (int Top = Place.top(); Top + Icon.height() <= Place.bottom() + 1; ++Top)
        for (int Left = Place.left(); Left + Icon.width() <= Place.right() + 1; ++Left) {
            bool Same = true;
            for (int Y = 0; Y < Icon.height() && Same; ++Y)
                for (int X = 0; X < Icon.width() && Same; ++X) {
                    const QRgb Pixel = Icon.pixel(X, Y);
                    Same = qAlpha(Pixel) != 255 ||
                           Screen.pixel(Left + X, Top + Y) == (Pixel | 0xFF000000u);
                }
            if (Same)
                return true;
        }
    return false;
}

// What GNOME Shell says of the app of the program's window that carries
// its taskbar entry, and of every app that has one of its windows.
QJsonObject AppOfProgram(const TXSession &X, qint64 Pid) {
    QString Json;
    if (!X.ShellEval(
            QStringLiteral("(() => {"
                           "  const tracker = Shell.WindowTracker.get_default();"
                           "  const mine = global.display.list_all_windows().filter("
                           "      w => w.get_pid() === %1);"
                           "  const main = mine.find(w => !w.is_skip_taskbar());"
                           "  const app = main ? tracker.get_window_app(main) : null;"
                           "  const info = app ? app.get_app_info() : null;"
                           "  return {"
                           "    id: app ? app.get_id() : '',"
                           "    name: app ? app.get_name() : '',"
                           "    icon: info && info.get_icon() ? info.get_icon().to_string() : '',"
                           "    running: Shell.AppSystem.get_default().get_running()"
                           "        .filter(a => a.get_windows().some(w => w.get_pid() === %1))"
                           "        .map(a => a.get_id()).join(' '),"
                           "    launching: tracker.get_startup_sequences().length,"
                           "  };"
                           "})()")
                .arg(Pid),
            &Json))
        return {};
    return QJsonDocument::fromJson(Json.toUtf8()).object();
}
} // namespace

class TestDesktops : public QObject {
    Q_OBJECT

    std::unique_ptr<TOverlayRun> Run;

private slots:
    void cleanup() { EndRun(Run); }

    void Panel1StaysInFrontAndLetsTapsThrough_data() {
        QTest::addColumn<TDesktop>("Desktop");
        for (const TDesktop Desktop :
             {TDesktop::Openbox, TDesktop::OpenboxPicom, TDesktop::Mutter, TDesktop::KWin,
              TDesktop::Xfwm4, TDesktop::GnomeShell, TDesktop::GnomeShellWayland})
            QTest::newRow(DesktopName(Desktop)) << Desktop;
    }

    void Panel1StaysInFrontAndLetsTapsThrough() {
        QFETCH(TDesktop, Desktop);
        Run = std::make_unique<TOverlayRun>(TSessionSetup{QSize(1280, 800), Desktop});
        const TXSession &X = Run->Session;
        QVERIFY2(X.StartError().isEmpty(), qPrintable(X.StartError()));
        if (Desktop == TDesktop::OpenboxPicom || Desktop == TDesktop::Mutter ||
            Desktop == TDesktop::Xfwm4 || IsGnomeShell(Desktop))
            QVERIFY2(X.Compositing(), "no compositing manager runs");
        QVERIFY(Run->Start());
        const QPoint P1 = Run->Panel1Start();
        // Against the screen's right edge, under GNOME's top bar.
        QCOMPARE(P1.x() + Layout::Panel1Size.width(), X.ScreenSize().width());
        if (IsGnomeShell(Desktop))
            QVERIFY2(P1.y() > 3, "GNOME Shell keeps no top bar");
        // Where the program put it, undecorated, not moved by the desktop.
        QCOMPARE(X.Geometry(Run->Panel1), QRect(P1, Layout::Panel1Size));
        QCOMPARE(X.FrameGeometry(Run->Panel1), QRect(P1, Layout::Panel1Size));
        // Shown without asking for the user's attention, as an ordinary
        // start would (GNOME announces such a window, Plasma lights up its
        // taskbar entry).
        QVERIFY2(!X.AtomsOf(Run->Panel1, "_NET_WM_STATE")
                      .contains(QLatin1String("_NET_WM_STATE_DEMANDS_ATTENTION")),
                 qPrintable(X.AtomsOf(Run->Panel1, "_NET_WM_STATE").join(' ')));

        // A window opened and activated after the program: large, but not the
        // screen's size, which some desktops would lift above every other.
        TWindowBeneath Beneath(X);
        const auto BeneathWindow = Beneath.Open();
        QVERIFY(BeneathWindow);
        const QPoint Beside = P1 + QPoint(40, Layout::Panel1Size.height() + 20);
        // Its colour is read away from the pointer, which a nested compositor
        // draws into its output.
        const QPoint Colour = Beside + QPoint(-100, 100);
        QVERIFY(WaitFor([&] { return Run->Screen().pixel(Colour) == RecorderGreen; }));
        QVERIFY(X.Activate(*BeneathWindow));
        const auto InFront = [&] {
            const QList<TXSession::TWindow> Stack = X.StackingOrder();
            return Stack.indexOf(Run->Panel1) > Stack.indexOf(*BeneathWindow) &&
                   Panel1ShownAt(Run->Screen(), P1);
        };
        QVERIFY2(WaitFor(InFront), "Panel1 is not in front of the window activated after it");

        // A tap beside the panel reaches the window, which repaints itself.
        QVERIFY(X.Click(Beside));
        QCOMPARE(Beneath.ReadLine(ReactionDeadlineMs).value_or(QString()),
                 QStringLiteral("click %1 %2").arg(Beside.x()).arg(Beside.y()));
        QVERIFY(WaitFor([&] { return Run->Screen().pixel(Colour) == RecorderYellow; }));
        QVERIFY(InFront());

        // A tap on the die rolls it, and the focus stays where it was.
        const QPoint Die = P1 + Layout::LoneDie;
        QVERIFY(X.Click(Die + QPoint(33, 33)));
        QVERIFY2(WaitFor([&] { return FaceShown(Run->Screen(), Die) != 1; }),
                 "the die does not roll");
        QCOMPARE(X.ActiveWindow(), *BeneathWindow);
        QVERIFY(InFront());

        // Dragged by its white body, the window follows the pointer and stays
        // where it is let go, in front.
        const QPoint Grab(5, 60);
        const QPoint Moved(400, 300);
        const bool Followed = X.Drag(P1 + Grab, Moved + Grab, 3, 1, [&](QPoint Pointer) {
            return X.Geometry(Run->Panel1).topLeft() == Pointer - Grab;
        });
        QVERIFY2(
            Followed,
            qPrintable(
                QStringLiteral("Panel1's window is %1").arg(Describe(X.Geometry(Run->Panel1)))));
        QVERIFY(WaitFor([&] { return Panel1ShownAt(Run->Screen(), Moved); }));
        QCOMPARE(X.Geometry(Run->Panel1), QRect(Moved, Layout::Panel1Size));
        QCOMPARE(X.ActiveWindow(), *BeneathWindow);

        QVERIFY(Run->TapPicture("imClose", Moved));
        int ExitCode = -1;
        QVERIFY2(
            Run->Vexo.WaitForExit(StartDeadlineMs, ExitCode),
            qPrintable(QStringLiteral("the program does not end; stderr: ") + Run->Vexo.Errors()));
        QCOMPARE(ExitCode, 0);
    }

    void AltTabLeavesTheKeyboardWhereItWas_data() {
        QTest::addColumn<TDesktop>("Desktop");
        for (const TDesktop Desktop :
             {TDesktop::KWin, TDesktop::Xfwm4, TDesktop::GnomeShell, TDesktop::GnomeShellWayland})
            QTest::newRow(DesktopName(Desktop)) << Desktop;
    }

    // The teacher types into a window, taps the die, presses Alt+Tab and types
    // on: the keys reach the same window. GNOME's switcher offers the program
    // first then (a tap makes it the app used last), and picking it leaves
    // the keyboard where it was; KWin's and xfwm4's do not offer it.
    void AltTabLeavesTheKeyboardWhereItWas() {
        QFETCH(TDesktop, Desktop);
        Run = std::make_unique<TOverlayRun>(TSessionSetup{QSize(1280, 800), Desktop});
        const TXSession &X = Run->Session;
        QVERIFY2(X.StartError().isEmpty(), qPrintable(X.StartError()));
        QVERIFY(Run->Start());
        TWindowBeneath Typed(X);
        const auto TypedWindow = Typed.Open();
        QVERIFY(TypedWindow);
        QVERIFY(X.Activate(*TypedWindow));
        // xfwm4 swallows the first key after its switcher closes, with or
        // without the program: a key is typed again until it arrives.
        const auto KeyReaches = [&](const char *Key) {
            const QRegularExpression Line(QStringLiteral("^key %1$").arg(QLatin1String(Key)));
            return WaitFor([&] {
                return X.Input({QStringLiteral("key"), QString::fromLatin1(Key)}) &&
                       Typed.ReadLineMatching(Line, 300);
            });
        };
        QVERIFY2(KeyReaches("a"), "a key does not reach the window activated");

        const QPoint P1 = Run->Panel1Start();
        QVERIFY(X.Click(P1 + Layout::LoneDie + QPoint(33, 33)));
        QVERIFY2(WaitFor([&] { return FaceShown(Run->Screen(), P1 + Layout::LoneDie) != 1; }),
                 "the die does not roll");

        QVERIFY(X.Input({QStringLiteral("keydown"), QStringLiteral("alt")}));
        QVERIFY(X.Input({QStringLiteral("key"), QStringLiteral("Tab")}));
        if (IsGnomeShell(Desktop)) {
            QString Picked;
            const QString Switcher = QStringLiteral(
                "(() => { const popup = Main.uiGroup.get_children().find("
                "    c => c.constructor.name === 'AppSwitcherPopup');"
                "  return popup && popup._selectedIndex >= 0 ?"
                "    popup._items[popup._selectedIndex].cachedWindows[0].get_pid() : 0; })()");
            QVERIFY2(WaitFor([&] { return X.ShellEval(Switcher, &Picked) && Picked != "0"; }),
                     "GNOME Shell shows no switcher");
            QCOMPARE(Picked, QString::number(Run->Vexo.Pid()));
        }
        QVERIFY(X.Input({QStringLiteral("keyup"), QStringLiteral("alt")}));
        if (IsGnomeShell(Desktop)) {
            QString Modal;
            QVERIFY(WaitFor([&] {
                return X.ShellEval(QStringLiteral("Main.modalCount"), &Modal) && Modal == "0";
            }));
        }
        QVERIFY2(KeyReaches("b"), "after Alt+Tab, a key does not reach the window that had them");
        QCOMPARE(X.ActiveWindow(), *TypedWindow);
    }

    void LaunchedFromItsEntryItIsThatApp_data() {
        QTest::addColumn<TDesktop>("Desktop");
        for (const TDesktop Desktop : {TDesktop::GnomeShell, TDesktop::GnomeShellWayland})
            QTest::newRow(DesktopName(Desktop)) << Desktop;
    }

    // Started from its entry (a dash favourite, say), the program's window is
    // that entry's app, with its name and icon, and the only app it has; the
    // launch ends as the panel shows.
    void LaunchedFromItsEntryItIsThatApp() {
        QFETCH(TDesktop, Desktop);
        Run = std::make_unique<TOverlayRun>(TSessionSetup{QSize(1280, 800), Desktop});
        const TXSession &X = Run->Session;
        QVERIFY2(X.StartError().isEmpty(), qPrintable(X.StartError()));

        // The entry as built, starting the program under test; a wrapper keeps
        // its standard error and exit code, the shell being its parent.
        const QDir Data(X.DataHome());
        const QString Errors = Data.filePath(ProgramName + QStringLiteral(".stderr"));
        const QString Status = Data.filePath(ProgramName + QStringLiteral(".status"));
        const QString Wrapper = Data.filePath(ProgramName);
        QFile WrapperFile(Wrapper);
        QVERIFY(WrapperFile.open(QIODevice::WriteOnly));
        WrapperFile.write(QStringLiteral("#!/bin/sh\n"
                                         "export LSAN_OPTIONS='%3'\n"
                                         "'" VEXO_DES "' 2>'%1'\n"
                                         "echo $? >'%2.part' && mv '%2.part' '%2'\n")
                              .arg(Errors, Status, LeakCheckOptions())
                              .toUtf8());
        WrapperFile.close();
        WrapperFile.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(InstallEntry(X, Wrapper));

        QString Json;
        const QString Lookup =
            QStringLiteral("Shell.AppSystem.get_default().lookup_app('%1') !== null").arg(EntryId);
        QVERIFY2(WaitFor([&] { return X.ShellEval(Lookup, &Json) && Json == "true"; }),
                 "GNOME Shell does not find the desktop entry");
        QVERIFY(
            X.ShellEval(QStringLiteral("Shell.AppSystem.get_default().lookup_app('%1').activate()")
                            .arg(EntryId)));

        const QPoint P1 = Run->Panel1Start();
        QVERIFY2(WaitFor([&] { return Panel1ShownAt(Run->Screen(), P1); }, StartDeadlineMs),
                 "Panel1 is not shown");
        QList<TXSession::TWindow> Windows;
        QVERIFY(WaitFor([&] {
            Windows.clear();
            for (const TXSession::TWindow Window : X.ClientWindows())
                if (X.NetWmName(Window) == ProgramTitle && X.Mapped(Window))
                    Windows << Window;
            return !Windows.isEmpty();
        }));
        const QList<long> Pid = X.CardinalsOf(Windows.front(), "_NET_WM_PID");
        QVERIFY(!Pid.isEmpty());
        QJsonObject App;
        QVERIFY2(WaitFor([&] {
                     App = AppOfProgram(X, Pid.front());
                     return App.value(QLatin1String("launching")).toInt(-1) == 0;
                 }),
                 "the launch does not end as the panel shows");
        QCOMPARE(App.value(QLatin1String("id")).toString(), EntryId);
        QCOMPARE(App.value(QLatin1String("name")).toString(), ProgramTitle);
        QCOMPARE(App.value(QLatin1String("icon")).toString(), AppId);
        QCOMPARE(App.value(QLatin1String("running")).toString(), EntryId);

        QVERIFY(Run->TapPicture("imClose", P1));
        QVERIFY2(WaitFor([&] { return QFile::exists(Status); }, StartDeadlineMs),
                 "the program does not end");
        QFile StatusFile(Status);
        QFile ErrorsFile(Errors);
        QVERIFY(StatusFile.open(QIODevice::ReadOnly) && ErrorsFile.open(QIODevice::ReadOnly));
        const QString ErrorText = QString::fromUtf8(ErrorsFile.readAll());
        QVERIFY2(SanitizerReportIn(ErrorText).isEmpty(), qPrintable(ErrorText));
        QCOMPARE(StatusFile.readAll().trimmed(), QByteArray("0"));
    }

    void TaskListShowsItsEntry_data() {
        QTest::addColumn<TDesktop>("Desktop");
        QTest::addColumn<QString>("Panel");
        QTest::newRow("plasmashell with kwin_x11")
            << TDesktop::KWin << QStringLiteral("plasmashell");
        QTest::newRow("xfce4-panel with xfwm4") << TDesktop::Xfwm4 << QStringLiteral("xfce4-panel");
    }

    // The program installed, its window has one button in the desktop's task
    // list, named as its entry and showing its icon. KDE's task manager, with
    // the entry pinned as a launcher, shows the running program on that
    // launcher's button, not on a second one beside it.
    void TaskListShowsItsEntry() {
        QFETCH(TDesktop, Desktop);
        QFETCH(QString, Panel);
        TSessionSetup Setup{QSize(1280, 800), Desktop};
        Setup.TaskList = true;
        // The program is installed before the desktop starts, as it is on a
        // school's computers. KDE's service cache, built as Plasma's shell
        // starts, did not always take in an entry installed moments after it
        // (one run in three on a quiet machine), and the pinned launcher then
        // never resolved to the entry.
        //
        // The entry starts the program through a script, as a school's may:
        // the task manager can then match the window to it only by its class,
        // not by the program's path.
        Setup.BeforeTaskList = [](const TXSession &Session) {
            const QString Script = QDir(Session.DataHome()).filePath(ProgramName);
            QFile ScriptFile(Script);
            if (!ScriptFile.open(QIODevice::WriteOnly) ||
                ScriptFile.write("#!/bin/sh\nexec '" VEXO_DES "' \"$@\"\n") <= 0)
                return false;
            ScriptFile.close();
            return ScriptFile.setPermissions(QFile::ReadOwner | QFile::WriteOwner |
                                             QFile::ExeOwner) &&
                   InstallEntry(Session, Script);
        };
        Run = std::make_unique<TOverlayRun>(Setup);
        const TXSession &X = Run->Session;
        QVERIFY2(X.StartError().isEmpty(), qPrintable(X.StartError()));
        // The program's icon at 32 pixels: the entry's, and the window's too.
        const QImage Icon = QImage(QStringLiteral(VEXO_RESOURCES_DIR "/icons/vexo-des-32.png"))
                                .convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!Icon.isNull());

        QList<TPanelButton> Launcher;
        if (Desktop == TDesktop::KWin) {
            QVERIFY(X.PlasmaScript(
                QStringLiteral("const tasks = panels()[0].widgets('org.kde.plasma.icontasks')[0];"
                               "tasks.currentConfigGroup = ['General'];"
                               "tasks.writeConfig('launchers', ['applications:%1']);")
                    .arg(EntryId)));
            QVERIFY2(WaitFor(
                         [&] {
                             Launcher = Named(PanelButtons(X, Panel), ProgramTitle);
                             return Launcher.size() == 1 &&
                                    ShowsIcon(X.Screenshot(), Launcher.front().Place, Icon);
                         },
                         StartDeadlineMs),
                     "the task manager shows no launcher for the entry");
        }

        QVERIFY(Run->Start());
        QList<TPanelButton> Shown;
        const bool One = WaitFor(
            [&] {
                Shown = Named(PanelButtons(X, Panel), ProgramTitle);
                return Shown.size() == 1 &&
                       (Launcher.isEmpty() ||
                        Shown.front().Description != Launcher.front().Description) &&
                       ShowsIcon(X.Screenshot(), Shown.front().Place, Icon);
            },
            StartDeadlineMs);
        QStringList Seen;
        for (const TPanelButton &Button : Shown)
            Seen << Button.Description + QStringLiteral(" at ") + Describe(Button.Place);
        QVERIFY2(One, qPrintable(QStringLiteral("buttons named as the entry: ") +
                                 Seen.join(QStringLiteral("; "))));
        if (!Launcher.isEmpty())
            QCOMPARE(Shown.front().Place, Launcher.front().Place);
    }
};

QTEST_GUILESS_MAIN(TestDesktops)
#include "tst_e2e_desktops.moc"
