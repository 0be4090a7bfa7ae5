// vexo-des.exe, the Windows build: the icon and the version block that
// Explorer shows, read from the .exe itself; then the program run under wine
// on a private X server with openbox and watched as a user of a Windows board
// would. It starts with Panel1 at the top right, the one topmost window with
// the taskbar button, and nothing else over the desktop; a tap rolls the die
// and a second one stops it, neither taking the foreground; the help picture
// opens the about window, whose link goes to the desktop's handler of web
// addresses; the close picture ends the program with exit code 0.
//
// One run of the program goes through the steps in order, as one lesson
// would: starting wine is the slow part.

#include "Overlay.h"
#include "PeResources.h"
#include "Poll.h"
#include "Program.h"
#include "VersionInfo.h"
#include "XSession.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QUrl>
#include <QtTest/QTest>

#include <memory>

namespace {
const QSize ScreenSize(1280, 800);
constexpr quint16 French = 0x040C; // LANG_FRENCH, SUBLANG_FRENCH

QPoint Panel1Start() {
    return {ScreenSize.width() - Layout::Panel1Size.width(), 3};
}

// A top-level window as Windows keeps it, read by win32-probe.exe.
struct TWin32Window {
    bool Visible = false;
    bool Topmost = false;
    bool Owned = false;
    bool ToolWindow = false;
    bool AppWindow = false;
    bool Foreground = false;
    QRect Bounds;
    QString Title;
    // The shell's rule for a taskbar button.
    bool OnTaskbar() const { return Visible && (AppWindow || (!Owned && !ToolWindow)); }
};

// The screen as the test saw it at a step, kept beside the test's output.
void Keep(const QImage &Screen, const char *Name) {
    Screen.save(QDir::current().filePath(QString::fromLatin1(Name) + QStringLiteral(".png")));
}
} // namespace

class TestWindows : public QObject {
    Q_OBJECT

    QList<ResourceFile::Resource> Resources;
    std::unique_ptr<TXSession> Session;
    std::unique_ptr<TProgram> Vexo;

    QImage Screen() const { return Session->Screenshot(); }

    static QString OpenedFile() { return QDir::current().filePath(QStringLiteral("opened.txt")); }

    QImage DieArea(QPoint DieTopLeft) const {
        return Screen().copy(QRect(DieTopLeft, Layout::DieSize));
    }

    bool StaysStill(QPoint DieTopLeft, int Milliseconds) const {
        const QImage First = DieArea(DieTopLeft);
        QElapsedTimer Watch;
        Watch.start();
        while (Watch.elapsed() < Milliseconds) {
            QTest::qWait(40);
            if (DieArea(DieTopLeft) != First)
                return false;
        }
        return true;
    }

    // Every titled top-level window of wine's session, the program's and any
    // other; wine's X windows do not show owners or extended styles.
    QList<TWin32Window> Win32Windows() const {
        QProcess Probe;
        Probe.setProcessEnvironment(Session->Environment());
        Probe.start(QStringLiteral("wine"), {qEnvironmentVariable("VEXO_WIN32_PROBE")});
        if (!Probe.waitForFinished(StartDeadlineMs) || Probe.exitCode() != 0) {
            qWarning() << "win32-probe.exe fails:" << Probe.errorString()
                       << Probe.readAllStandardError();
            return {};
        }
        QList<TWin32Window> Windows;
        // The C runtime's text mode ends each line with CR LF.
        for (const QByteArray &Read : Probe.readAllStandardOutput().split('\n')) {
            const QByteArray Line = Read.trimmed();
            const QList<QByteArray> Fields = Line.split(' ');
            if (Fields.size() < 13)
                continue;
            TWin32Window Window;
            Window.Visible = Fields[0] == "1";
            Window.Topmost = Fields[1] == "1";
            Window.Owned = Fields[2] == "1";
            Window.ToolWindow = Fields[3] == "1";
            Window.AppWindow = Fields[4] == "1";
            Window.Foreground = Fields[7] == "1";
            Window.Bounds =
                QRect(Fields[8].toInt(), Fields[9].toInt(), Fields[10].toInt(), Fields[11].toInt());
            // The title, which may hold spaces, is the rest of the line.
            qsizetype TitleStart = 0;
            for (int Field = 0; Field < 12; ++Field)
                TitleStart = Line.indexOf(' ', TitleStart) + 1;
            Window.Title = QString::fromUtf8(Line.mid(TitleStart));
            Windows.append(Window);
        }
        return Windows;
    }

    QList<TWin32Window> VisibleProgramWindows() const {
        QList<TWin32Window> Shown;
        for (const TWin32Window &Window : Win32Windows())
            if (Window.Visible && Window.Title == ProgramTitle)
                Shown.append(Window);
        return Shown;
    }

    // wine's process is not always the one that owns its windows (_NET_WM_PID
    // may name a helper), so windows are found by their title alone: the
    // display is the test's own.
    TXSession::TWindow MappedClientNamed(const QString &Title) const {
        for (const TXSession::TWindow Window : Session->ClientWindows())
            if (Session->NetWmName(Window) == Title && Session->Mapped(Window))
                return Window;
        return 0;
    }

private slots:
    void initTestCase() {
        const QString Exe = qEnvironmentVariable("VEXO_WINDOWS_EXE");
        QVERIFY2(!Exe.isEmpty(), "VEXO_WINDOWS_EXE names no program (run-wine-test.sh sets it)");
        QFile File(Exe);
        QVERIFY2(File.open(QIODevice::ReadOnly), qPrintable(Exe));
        try {
            Resources = PeResources::Parse(File.readAll());
        } catch (const std::exception &Error) {
            QFAIL(Error.what());
        }
        // Found first on the path of wine and of what it starts.
        const QString Handler = QDir::current().filePath(QStringLiteral("xdg-open"));
        QFile Script(Handler);
        QVERIFY(Script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" > '" + OpenedFile().toUtf8() + "'\n");
        Script.close();
        Script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QDir::currentPath().toUtf8() + ':' + qgetenv("PATH"));
        Session = std::make_unique<TXSession>(ScreenSize);
        QVERIFY2(Session->StartError().isEmpty(), qPrintable(Session->StartError()));
        Vexo = std::make_unique<TProgram>(*Session, QStringLiteral("wine"), QStringList{Exe});
        QVERIFY2(Vexo->Start(), "wine does not start");
    }

    void cleanupTestCase() {
        Vexo.reset();
        Session.reset();
    }

    // Other resources may come with the C runtime (a manifest); these are ours.
    void CarriesTheIconGroupItsImageAndTheVersionBlockInFrench() {
        QStringList Ours;
        for (const ResourceFile::Resource &Resource : Resources) {
            const QString Id = ResourceFile::Describe(Resource.Type) + QLatin1Char('/') +
                               ResourceFile::Describe(Resource.Name);
            if (Id == QStringLiteral("14/\"MAINICON\"") || Id == QStringLiteral("16/1") ||
                Id == QStringLiteral("3/1")) {
                Ours.append(Id);
                QCOMPARE(Resource.LanguageId, French);
            }
        }
        Ours.sort();
        QCOMPARE(Ours, QStringList({"14/\"MAINICON\"", "16/1", "3/1"}));
    }

    void VersionBlockValue_data() {
        QTest::addColumn<QString>("Key");
        QTest::addColumn<QString>("Value");
        QTest::newRow("CompanyName") << "CompanyName" << QString::fromUtf8(VEXO_MAKER_ADDRESS);
        QTest::newRow("FileDescription")
            << "FileDescription" << QString::fromUtf8("Des petits dés pour le Vexo...");
        QTest::newRow("FileVersion") << "FileVersion" << QStringLiteral(VEXO_FILE_VERSION);
        QTest::newRow("LegalCopyright")
            << "LegalCopyright" << QString::fromUtf8(VEXO_RIGHTS_HOLDER);
        QTest::newRow("ProductVersion") << "ProductVersion" << QStringLiteral(VEXO_FILE_VERSION);
    }

    void VersionBlockValue() {
        QFETCH(QString, Key);
        QFETCH(QString, Value);
        const ResourceFile::Resource *Version = nullptr;
        for (const ResourceFile::Resource &Resource : Resources)
            if (Resource.Type == ResourceFile::NameOrId(ResourceFile::RtVersion))
                Version = &Resource;
        QVERIFY2(Version, "no version block");
        VersionNode Root;
        try {
            Root = ParseVersionInfo(Version->Data);
        } catch (const std::exception &Error) {
            QFAIL(Error.what());
        }
        const VersionNode *Strings = Root.Child(QStringLiteral("StringFileInfo"));
        QVERIFY2(Strings, "no StringFileInfo");
        const VersionNode *Table = Strings->Child(QStringLiteral("040C04E4"));
        QVERIFY2(Table, "no string table 040C04E4");
        const VersionNode *Node = Table->Child(Key);
        QVERIFY2(Node, qPrintable(QStringLiteral("no string ") + Key));
        QCOMPARE(Node->Text(), Value);
    }

    void StartsWithPanel1AtTheTopRightOverTheDesktop() {
        QVERIFY2(WaitFor([&] { return Panel1ShownAt(Screen(), Panel1Start()); }, StartDeadlineMs),
                 qPrintable(QStringLiteral("Panel1 is not drawn at the top right; stderr: ") +
                            Vexo->Errors()));
        const QImage Shot = Screen();
        Keep(Shot, "wine-started");
        QCOMPARE(FaceShown(Shot, Panel1Start() + Layout::LoneDie), 1);
        // Only the panel covers the desktop: everywhere else the screen shows
        // what it showed before the program, the desktop's own colour.
        const QRect Panel1(Panel1Start(), Layout::Panel1Size);
        const QRgb Desktop = Shot.pixel(0, ScreenSize.height() - 1);
        int Covered = 0;
        for (int Y = 0; Y < ScreenSize.height(); ++Y)
            for (int X = 0; X < ScreenSize.width(); ++X)
                if (!Panel1.contains(X, Y) && Shot.pixel(X, Y) != Desktop)
                    ++Covered;
        QCOMPARE(Covered, 0);
    }

    // One window shows: Panel1's, above every other window (HWND_TOPMOST),
    // with the program's one taskbar button, and not brought to the
    // foreground by being shown.
    void Panel1IsTheOneTopmostWindowWithTheTaskbarButton() {
        const QList<TWin32Window> Shown = VisibleProgramWindows();
        QCOMPARE(Shown.size(), 1);
        const TWin32Window &Panel1 = Shown.front();
        QCOMPARE(Panel1.Bounds, QRect(Panel1Start(), Layout::Panel1Size));
        QVERIFY(Panel1.Topmost);
        QVERIFY2(Panel1.OnTaskbar(),
                 Panel1.Owned ? "Panel1's window has an owner" : "a tool window");
        QVERIFY(!Panel1.Foreground);
    }

    void TapRollsTheDieAndASecondTapStopsIt() {
        const QPoint Die = Panel1Start() + Layout::LoneDie;
        const QPoint DieCentre = Die + QPoint(33, 33);
        QVERIFY(Session->Click(DieCentre));
        // Watched for a second before the second tap, which would otherwise
        // make a double tap.
        QString Why;
        QVERIFY2(WatchRolling([&] { return Screen(); }, Die, Why), qPrintable(Why));

        QVERIFY(Session->Click(DieCentre));
        QVERIFY2(WaitFor([&] { return StaysStill(Die, 300); }), "the die does not stop");
        QVERIFY(StaysStill(Die, 1000));
        QVERIFY(FaceShown(Screen(), Die) != 0);
        // The taps left the foreground window where it was.
        for (const TWin32Window &Window : VisibleProgramWindows())
            QVERIFY(!Window.Foreground);
    }

    void HelpPictureOpensTheAboutWindow() {
        QVERIFY(Session->Click(Panel1Start() + Layout::PictureCentre("imHelp")));
        TXSession::TWindow About = 0;
        QVERIFY2(WaitFor([&] {
                     About = MappedClientNamed(AboutTitle);
                     return About != 0 &&
                            Shows(Screen(), Session->Geometry(About).topLeft() + QPoint(45, 155),
                                  Resource(QStringLiteral("im1d.bmp")));
                 }),
                 "no about window is drawn");
        Keep(Screen(), "wine-about");

        // The maker's address, tapped, goes to the desktop's own handler of web
        // addresses: wine hands it to the host's xdg-open, here a stand-in
        // that writes down what it was given.
        QFile::remove(OpenedFile());
        QVERIFY(Session->Click(Session->Geometry(About).topLeft() + QPoint(120 + 52, 104 + 8)));
        QString Opened;
        QVERIFY2(WaitFor([&] {
                     QFile File(OpenedFile());
                     if (File.open(QIODevice::ReadOnly))
                         Opened = QString::fromUtf8(File.readAll()).trimmed();
                     return !Opened.isEmpty();
                 }),
                 "the link opens nothing");
        // wine's shell writes the address in its canonical form, with the path "/".
        QUrl Got(Opened);
        if (Got.path() == QStringLiteral("/"))
            Got.setPath(QString());
        QCOMPARE(Got, QUrl(QStringLiteral("http://") + QString::fromUtf8(VEXO_MAKER_ADDRESS)));

        // Closed from its frame, it goes; the program stays.
        QVERIFY(Session->Run(QStringLiteral("wmctrl"), {QStringLiteral("-c"), AboutTitle}));
        QVERIFY2(WaitFor([&] { return MappedClientNamed(AboutTitle) == 0; }),
                 "the about window does not close");
        QVERIFY(Vexo->Running());
        QVERIFY(WaitFor([&] { return Panel1ShownAt(Screen(), Panel1Start()); }));
    }

    void ClosePictureEndsTheProgramWithCodeZero() {
        QVERIFY(Session->Click(Panel1Start() + Layout::PictureCentre("imClose")));
        int ExitCode = -1;
        QVERIFY2(Vexo->WaitForExit(StartDeadlineMs, ExitCode), "the program does not end");
        QCOMPARE(ExitCode, 0);
    }
};

QTEST_GUILESS_MAIN(TestWindows)
#include "tst_windows.moc"
