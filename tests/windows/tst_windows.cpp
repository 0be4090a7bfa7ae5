// vexo-des.exe, the Windows build, and the Windows Installer package that
// schools deploy it with. The icon and the version block that Explorer shows,
// read from the .exe itself; the package's tables read back with msitools'
// msiinfo. Then, under wine on a private X server with openbox, as IT and a
// teacher would: the package installed silently puts the program in Program
// Files with its Start-menu shortcut and its Add/Remove Programs entry; started
// from there it shows Panel1 at the top right, the one topmost window with
// the taskbar button, and nothing else over the desktop; a tap rolls the die
// and a second one stops it, neither taking the foreground; the help picture
// opens the about window, whose link goes to the desktop's handler of web
// addresses; the close picture ends the program with exit code 0. The
// shortcut starts it too. At 144 and 192 dpi the program shows Panel1 at that
// scale with its die drawn at it. A later version's package replaces the
// installed one, an earlier one is refused, and silent removal leaves nothing
// of the package behind.
//
// The steps run in order, as one school year would: starting wine is the
// slow part.

#include "FaceMeasure.h"
#include "MsiTables.h"
#include "Overlay.h"
#include "PeResources.h"
#include "Poll.h"
#include "Program.h"
#include "Version.h"
#include "VersionInfo.h"
#include "WineRegistry.h"
#include "XSession.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>
#include <QtCore/QUuid>
#include <QtTest/QTest>

#include <algorithm>
#include <memory>
#include <utility>

namespace {
const QSize ScreenSize(1280, 800);
constexpr quint16 French = 0x040C; // LANG_FRENCH, SUBLANG_FRENCH

const QString ProductName = QString::fromUtf8(Version::ProductTitle);
const QString ProgramFile = QString::fromLatin1(Version::ProgramName) + QStringLiteral(".exe");
// Windows Installer finds the installed version a package replaces by this
// code: changed, it would leave every school's copy behind.
const QString UpgradeCode = QStringLiteral("{912E92F5-EA09-4CD3-A04A-68C7F0E9D26D}");
const QString UninstallKey =
    QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall");
const QString DesktopSettingsKey = QStringLiteral("HKEY_CURRENT_USER\\Control Panel\\Desktop");
constexpr int StandardDpi = 96;
constexpr int MsiexecDeadlineMs = 120000;
// What Windows Installer answers when a package of the product already
// installed, but not the same package, is installed again; and when a launch
// condition refuses the install.
constexpr int ErrorProductVersion = 1638;
constexpr int ErrorInstallFailure = 1603;

// A Windows exit code as wine hands it to Linux: its low byte.
constexpr int WineExitCode(int WindowsCode) {
    return WindowsCode & 0xFF;
}

// The folders of wine's C: drive.
QString DriveC() {
    return qEnvironmentVariable("WINEPREFIX") + QStringLiteral("/drive_c");
}

QString ProgramFolder() {
    return DriveC() + QStringLiteral("/Program Files/") + ProductName;
}

QString InstalledProgram() {
    return ProgramFolder() + QLatin1Char('/') + ProgramFile;
}

// The name the build gives a package of that version.
QString PackageFile(const char *PackageVersion) {
    return QStringLiteral("%1-%2-x64.msi")
        .arg(QString::fromLatin1(Version::ProgramName), QString::fromLatin1(PackageVersion));
}

// The Start menu's Programs folders: the one for every user, where Windows
// puts a per-machine package's shortcuts, and each user's own, where wine
// puts them (its Windows Installer does not move the Start menu for ALLUSERS).
QStringList ProgramMenuFolders() {
    QStringList Folders{DriveC() +
                        QStringLiteral("/ProgramData/Microsoft/Windows/Start Menu/Programs")};
    for (const QString &User :
         QDir(DriveC() + QStringLiteral("/users")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        Folders.append(DriveC() + QStringLiteral("/users/") + User +
                       QStringLiteral("/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"));
    return Folders;
}

// Every file of the Start menu that is the program's shortcut.
QStringList Shortcuts() {
    QStringList Found;
    for (const QString &Folder : ProgramMenuFolders()) {
        const QString Shortcut = Folder + QLatin1Char('/') + ProductName + QStringLiteral(".lnk");
        if (QFileInfo::exists(Shortcut))
            Found.append(Shortcut);
    }
    return Found;
}

QByteArray Contents(const QString &Path) {
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// A path of wine's C: drive as its Unix file.
QString UnixPath(QString WindowsPath) {
    WindowsPath.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (WindowsPath.startsWith(QStringLiteral("C:/"), Qt::CaseInsensitive))
        return DriveC() + WindowsPath.mid(2);
    return WindowsPath;
}

// How Windows Installer writes a code in its registry keys: each group's hex
// digits in reverse, the last two groups' byte by byte.
QString Squashed(const QString &Code) {
    const QString Hex = QString(Code).remove(QRegularExpression(QStringLiteral("[{}-]"))).toUpper();
    QString Out;
    for (const auto &[From, Length] : {std::pair{0, 8}, std::pair{8, 4}, std::pair{12, 4}}) {
        QString Group = Hex.mid(From, Length);
        std::reverse(Group.begin(), Group.end());
        Out += Group;
    }
    for (int Byte = 16; Byte < 32; Byte += 2)
        Out += Hex.mid(Byte + 1, 1) + Hex.mid(Byte, 1);
    return Out;
}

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

// A point of the 96-dpi layout on a screen at Scale.
QPoint ScaledPoint(QPoint At, double Scale) {
    return {qRound(At.x() * Scale), qRound(At.y() * Scale)};
}

// The screen as the test saw it at a step, kept beside the test's output.
void Keep(const QImage &Screen, const char *Name) {
    Screen.save(QDir::current().filePath(QString::fromLatin1(Name) + QStringLiteral(".png")));
}
} // namespace

class TestWindows : public QObject {
    Q_OBJECT

    QList<ResourceFile::Resource> Resources;
    QString Package;
    std::unique_ptr<TXSession> Session;
    std::unique_ptr<TProgram> Vexo;

    // Runs a Windows program of wine's (msiexec, reg) to its end in the
    // session's prefix: its exit code, or -1 when it does not end.
    int RunWine(const QStringList &Arguments) const {
        QProcess Wine;
        Wine.setProcessEnvironment(Session->Environment());
        Wine.start(QStringLiteral("wine"), Arguments);
        if (!Wine.waitForFinished(MsiexecDeadlineMs) || Wine.exitStatus() != QProcess::NormalExit) {
            qWarning() << "wine" << Arguments << "does not end:" << Wine.readAllStandardError();
            return -1;
        }
        return Wine.exitCode();
    }

    // msiexec as IT runs it: no window, no question.
    int Msiexec(const QString &Operation, const QString &PackageFile) const {
        return RunWine({QStringLiteral("msiexec"), Operation, PackageFile, QStringLiteral("/qn")});
    }

    // The entries of Add/Remove Programs named after the program, by their
    // keys.
    QMap<QString, WineRegistry::TValues> ProgramEntries() const {
        QMap<QString, WineRegistry::TValues> Entries;
        const auto Keys = WineRegistry::Export(Session->Environment(), UninstallKey);
        if (Keys)
            for (auto Key = Keys->cbegin(); Key != Keys->cend(); ++Key)
                if (Key.value().value(QStringLiteral("DisplayName")) == ProductName)
                    Entries.insert(Key.key(), Key.value());
        return Entries;
    }

    // A package of Version built from the same WiX source as the build's,
    // with the product code the build gives that version.
    QString BuildPackage(const QString &Version, const QString &FileName) const {
        const QFileInfo Source(qEnvironmentVariable("VEXO_WINDOWS_WXS"));
        const QString Output = QDir::current().filePath(FileName);
        const QString ProductCode = QUuid::createUuidV5(QUuid::fromString(UpgradeCode), Version)
                                        .toString(QUuid::WithoutBraces)
                                        .toUpper();
        QProcess Wixl;
        Wixl.setWorkingDirectory(Source.absolutePath());
        Wixl.start(QStringLiteral("wixl"),
                   {QStringLiteral("-a"), QStringLiteral("x64"), QStringLiteral("-D"),
                    QStringLiteral("ProductVersion=") + Version, QStringLiteral("-D"),
                    QStringLiteral("ProductCode=") + ProductCode, QStringLiteral("-o"), Output,
                    Source.absoluteFilePath()});
        if (!Wixl.waitForFinished(MsiexecDeadlineMs) || Wixl.exitCode() != 0) {
            qWarning() << "wixl fails:" << Wixl.readAllStandardError();
            return {};
        }
        return Output;
    }

    // Whether the die of a Panel1 at TopLeft on a screen at Scale shows a
    // face: its pips are black.
    bool DieDrawnScaled(QPoint Panel1TopLeft, double Scale) const {
        const QImage Die = Screen().copy(
            QRect(Panel1TopLeft + ScaledPoint(Layout::LoneDie, Scale), Layout::DieSize * Scale));
        for (int Y = 0; Y < Die.height(); ++Y)
            for (int X = 0; X < Die.width(); ++X)
                if (qGray(Die.pixel(X, Y)) < 32)
                    return true;
        return false;
    }

    bool SetDpi(int Dpi) const {
        return WineRegistry::SetNumber(Session->Environment(), DesktopSettingsKey,
                                       QStringLiteral("LogPixels"), quint32(Dpi));
    }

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
        Package = qEnvironmentVariable("VEXO_WINDOWS_MSI");
        QVERIFY2(QFileInfo::exists(Package),
                 "VEXO_WINDOWS_MSI names no package (run-wine-test.sh sets it)");
        Session = std::make_unique<TXSession>(ScreenSize);
        QVERIFY2(Session->StartError().isEmpty(), qPrintable(Session->StartError()));
    }

    void cleanupTestCase() {
        Vexo.reset();
        if (Session)
            SetDpi(StandardDpi);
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

    void PackageProperty_data() {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Value");
        QTest::newRow("ProductName") << "ProductName" << ProductName;
        QTest::newRow("ProductVersion") << "ProductVersion" << QStringLiteral(VEXO_FILE_VERSION);
        // The publisher, as the .exe's version block names it.
        QTest::newRow("Manufacturer") << "Manufacturer" << QString::fromUtf8(VEXO_MAKER_ADDRESS);
        QTest::newRow("UpgradeCode") << "UpgradeCode" << UpgradeCode;
        // Per machine: for every user of the classroom's computer.
        QTest::newRow("ALLUSERS") << "ALLUSERS"
                                  << "1";
        QTest::newRow("ARPPRODUCTICON") << "ARPPRODUCTICON"
                                        << "MAINICON.ico";
        QTest::newRow("ARPURLINFOABOUT")
            << "ARPURLINFOABOUT"
            << QStringLiteral("https://") + QString::fromUtf8(VEXO_MAKER_ADDRESS);
    }

    void PackageProperty() {
        QFETCH(QString, Name);
        QFETCH(QString, Value);
        QCOMPARE(MsiTables::Property(Package, Name), std::optional<QString>(Value));
    }

    // The .exe alone, in its own folder of the 64-bit Program Files, from a
    // 64-bit component.
    void PackageHoldsTheProgramAloneInProgramFiles() {
        const auto Files = MsiTables::Rows(Package, QStringLiteral("File"));
        QVERIFY(Files);
        QCOMPARE(Files->size(), 1);
        const QStringList File = Files->front();
        QCOMPARE(File.value(2), ProgramFile);
        QCOMPARE(File.value(3).toLongLong(),
                 QFileInfo(qEnvironmentVariable("VEXO_WINDOWS_EXE")).size());

        const auto Components = MsiTables::Rows(Package, QStringLiteral("Component"));
        QVERIFY(Components);
        QCOMPARE(Components->size(), 1);
        const QStringList Component = Components->front();
        QCOMPARE(Component.value(0), File.value(1));
        constexpr int Component64Bit = 0x100; // msidbComponentAttributes64bit
        QVERIFY(Component.value(3).toInt() & Component64Bit);

        const auto Directories = MsiTables::Rows(Package, QStringLiteral("Directory"));
        QVERIFY(Directories);
        QStringList Folder;
        for (const QStringList &Directory : *Directories)
            if (Directory.value(0) == Component.value(2))
                Folder = Directory;
        QCOMPARE(Folder.value(1), QStringLiteral("ProgramFiles64Folder"));
        QCOMPARE(Folder.value(2), ProductName);
    }

    // One shortcut, in the Start menu's Programs, straight to the .exe, with
    // the program's own icon, which Add/Remove Programs shows too.
    void PackageHasTheStartMenuShortcutWithTheProgramsIcon() {
        const auto Shortcuts = MsiTables::Rows(Package, QStringLiteral("Shortcut"));
        QVERIFY(Shortcuts);
        QCOMPARE(Shortcuts->size(), 1);
        const QStringList Shortcut = Shortcuts->front();
        QCOMPARE(Shortcut.value(1), QStringLiteral("ProgramMenuFolder"));
        QCOMPARE(Shortcut.value(2), ProductName);
        const auto Files = MsiTables::Rows(Package, QStringLiteral("File"));
        QVERIFY(Files && !Files->isEmpty());
        QCOMPARE(Shortcut.value(4),
                 QStringLiteral("[#") + Files->front().value(0) + QLatin1Char(']'));
        QCOMPARE(Shortcut.value(8), QStringLiteral("MAINICON.ico"));

        const auto Icons = MsiTables::Rows(Package, QStringLiteral("Icon"));
        QVERIFY(Icons);
        QCOMPARE(Icons->size(), 1);
        QCOMPARE(Icons->front().value(0), QStringLiteral("MAINICON.ico"));
        QCOMPARE(MsiTables::Stream(Package, QStringLiteral("Icon.MAINICON.ico")),
                 Contents(QStringLiteral(VEXO_RESOURCES_DIR "/MAINICON.ico")));
    }

    // What a silent install (msiexec /i /qn) leaves: the .exe in Program
    // Files, the same bytes as built; its shortcut in the Start menu, with
    // the program's icon; one entry in Add/Remove Programs with the version,
    // the publisher, the maker's address and the icon.
    void SilentInstallPutsTheProgramItsShortcutAndItsEntryInPlace() {
        QCOMPARE(Msiexec(QStringLiteral("/i"), Package), 0);

        QCOMPARE(QDir(ProgramFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{ProgramFile});
        QVERIFY(Contents(InstalledProgram()) == Contents(qEnvironmentVariable("VEXO_WINDOWS_EXE")));
        QCOMPARE(Shortcuts().size(), 1);

        const QMap<QString, WineRegistry::TValues> Entries = ProgramEntries();
        QCOMPARE(Entries.size(), 1);
        const WineRegistry::TValues Entry = Entries.first();
        QCOMPARE(Entry.value(QStringLiteral("DisplayVersion")), QStringLiteral(VEXO_FILE_VERSION));
        QCOMPARE(Entry.value(QStringLiteral("Publisher")), QString::fromUtf8(VEXO_MAKER_ADDRESS));
        QCOMPARE(Entry.value(QStringLiteral("URLInfoAbout")),
                 QStringLiteral("https://") + QString::fromUtf8(VEXO_MAKER_ADDRESS));
        QVERIFY(Entries.firstKey().endsWith(
            *MsiTables::Property(Package, QStringLiteral("ProductCode"))));

        // The icon Add/Remove Programs shows for a Windows Installer product
        // is the one its Products key names; the shortcut names the same file.
        const QString ProductKey =
            QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Classes\\Installer\\Products\\") +
            Squashed(*MsiTables::Property(Package, QStringLiteral("ProductCode")));
        const auto Product = WineRegistry::Export(Session->Environment(), ProductKey);
        QVERIFY2(Product, qPrintable(ProductKey));
        const QString Icon = Product->value(ProductKey).value(QStringLiteral("ProductIcon"));
        QVERIFY2(!Icon.isEmpty(), "no ProductIcon");
        QCOMPARE(Contents(UnixPath(Icon)),
                 Contents(QStringLiteral(VEXO_RESOURCES_DIR "/MAINICON.ico")));
        const QByteArray Link = Contents(Shortcuts().front());
        // The shell link's local path is in the ANSI code page, 1252 here.
        QVERIFY2(Link.contains((QStringLiteral("C:\\Program Files\\") + ProductName +
                                QLatin1Char('\\') + ProgramFile)
                                   .toLatin1()),
                 "the shortcut does not lead to the installed program");
        QVERIFY2(Link.contains(
                     QByteArray(reinterpret_cast<const char *>(Icon.utf16()), Icon.size() * 2)),
                 "the shortcut does not take its icon from the installed product's");
    }

    // Started from where the package put it, in French, the language the
    // checks below read (the display language is checked from the shortcut).
    void StartsWithPanel1AtTheTopRightOverTheDesktop() {
        Vexo = std::make_unique<TProgram>(
            *Session, QStringLiteral("wine"),
            QStringList{InstalledProgram(), QStringLiteral("--language"), QStringLiteral("fr")});
        QVERIFY2(Vexo->Start(), "wine does not start");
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

    // Another program full screen in the foreground, as a slideshow is:
    // Panel1 stays above it and takes taps, as a topmost window does on
    // Windows, and the other program keeps the foreground and the keyboard.
    void Panel1StaysAboveAFullScreenWindowThatKeepsTheKeyboard() {
        TProgram Slideshow(*Session, QStringLiteral("wine"),
                           {qEnvironmentVariable("VEXO_WIN32_FULLSCREEN")});
        QVERIFY(Slideshow.Start());
        // The full-screen window's two colours, one for each key press.
        const QRgb Green = 0xFF008000;
        const QRgb Blue = 0xFF0000A0;
        const QPoint OnTheSlide(200, 400);
        QVERIFY2(WaitFor([&] { return Screen().pixel(OnTheSlide) == Green; }, StartDeadlineMs),
                 "the full-screen window is not shown");
        const auto SlideshowInFront = [&] {
            for (const TWin32Window &Window : Win32Windows())
                if (Window.Title == QLatin1String("Slideshow"))
                    return Window.Foreground &&
                           Window.Bounds == QRect(QPoint(0, 0), Session->ScreenSize());
            return false;
        };
        QVERIFY2(WaitFor(SlideshowInFront), "the full-screen window is not in the foreground");
        // wine tells the window manager so, which then stacks it as full screen.
        const TXSession::TWindow SlideWindow = MappedClientNamed(QStringLiteral("Slideshow"));
        QVERIFY(SlideWindow != 0);
        QVERIFY2(WaitFor([&] {
                     return Session->AtomsOf(SlideWindow, "_NET_WM_STATE")
                         .contains(QLatin1String("_NET_WM_STATE_FULLSCREEN"));
                 }),
                 qPrintable(Session->AtomsOf(SlideWindow, "_NET_WM_STATE").join(' ')));
        QVERIFY2(WaitFor([&] { return Panel1ShownAt(Screen(), Panel1Start()); }),
                 "Panel1 is hidden under the full-screen window");

        const QPoint Die = Panel1Start() + Layout::LoneDie;
        QVERIFY(Session->Click(Die + QPoint(33, 33)));
        QString Why;
        QVERIFY2(WatchRolling([&] { return Screen(); }, Die, Why), qPrintable(Why));
        QVERIFY(Session->Click(Die + QPoint(33, 33)));
        QVERIFY2(WaitFor([&] { return StaysStill(Die, 300); }), "the die does not stop");
        QVERIFY2(SlideshowInFront(), "the taps took the foreground from the full-screen window");
        QCOMPARE(Session->ActiveWindow(), SlideWindow);
        QVERIFY(Session->Input({QStringLiteral("key"), QStringLiteral("Right")}));
        QVERIFY2(WaitFor([&] { return Screen().pixel(OnTheSlide) == Blue; }),
                 "the key does not reach the full-screen window");
        QVERIFY(Panel1ShownAt(Screen(), Panel1Start()));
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

    // The Start menu's shortcut, opened as the shell opens it, starts the
    // installed program in the display language, English for wine under
    // C.UTF-8, from the catalogue the program carries; its close picture ends
    // it again.
    void StartMenuShortcutStartsTheProgram() {
        QCOMPARE(RunWine({QStringLiteral("start"), QStringLiteral("/unix"), Shortcuts().value(0)}),
                 0);
        QList<TWin32Window> Shown;
        QVERIFY2(WaitFor(
                     [&] {
                         Shown = VisibleProgramWindows();
                         return Shown.size() == 1 && Panel1ShownAt(Screen(), Panel1Start());
                     },
                     StartDeadlineMs),
                 "the shortcut starts no program showing Panel1");
        QCOMPARE(Shown.front().Bounds, QRect(Panel1Start(), Layout::Panel1Size));
        QVERIFY(Session->Click(Panel1Start() + Layout::PictureCentre("imHelp")));
        const QString AboutInEnglish = QStringLiteral("About...");
        QVERIFY2(WaitFor([&] { return MappedClientNamed(AboutInEnglish) != 0; }),
                 "no about window titled in English");
        QVERIFY(Session->Run(QStringLiteral("wmctrl"), {QStringLiteral("-c"), AboutInEnglish}));
        QVERIFY(WaitFor([&] { return MappedClientNamed(AboutInEnglish) == 0; }));
        QVERIFY(Session->Click(Panel1Start() + Layout::PictureCentre("imClose")));
        QVERIFY2(WaitFor([&] { return VisibleProgramWindows().isEmpty(); }, StartDeadlineMs),
                 "the program started from the shortcut does not end");
    }

    // At 144 and 192 dpi (wine's LogPixels, read when a program starts)
    // Windows asks for a scale of 1.5 and 2: Panel1 is that much larger, and
    // its die is drawn at the screen's pixels, not the 96-dpi picture
    // enlarged.
    void Panel1AtScale_data() {
        QTest::addColumn<int>("Dpi");
        QTest::addColumn<double>("Scale");
        QTest::addColumn<QSize>("Panel1Size");
        QTest::newRow("144 dpi") << 144 << 1.5 << QSize(248, 143);
        QTest::newRow("192 dpi") << 192 << 2.0 << QSize(330, 190);
    }

    void Panel1AtScale() {
        QFETCH(int, Dpi);
        QFETCH(double, Scale);
        QFETCH(QSize, Panel1Size);
        QVERIFY(SetDpi(Dpi));
        TProgram Scaled(*Session, QStringLiteral("wine"), {InstalledProgram()});
        QVERIFY2(Scaled.Start(), "wine does not start");
        QList<TWin32Window> Shown;
        WaitFor(
            [&] {
                Shown = VisibleProgramWindows();
                return Shown.size() == 1 && Shown.front().Bounds.size() == Panel1Size &&
                       DieDrawnScaled(Shown.front().Bounds.topLeft(), Scale);
            },
            StartDeadlineMs);
        QCOMPARE(Shown.size(), 1);
        const QRect Panel1 = Shown.front().Bounds;
        Keep(Screen(), Dpi == 144 ? "wine-144dpi" : "wine-192dpi");
        QCOMPARE(Panel1.size(), Panel1Size);
        // Against the screen's right edge, as at 96 dpi.
        QCOMPARE(Panel1.right() + 1, ScreenSize.width());

        const int FaceSide = qRound(64 * Scale);
        const QPoint FaceAt = Panel1.topLeft() + ScaledPoint(Layout::LoneDie + QPoint(1, 1), Scale);
        const QImage Face = Screen().copy(QRect(FaceAt, QSize(FaceSide, FaceSide)));
        const QString Fault = FaceDrawingFault(Face, Scale);
        if (!Fault.isEmpty())
            Face.save(QDir::current().filePath(QStringLiteral("face-%1dpi.png").arg(Dpi)));
        QVERIFY2(Fault.isEmpty(), qPrintable(Fault));

        QVERIFY(Session->Click(Panel1.topLeft() +
                               ScaledPoint(Layout::PictureCentre("imClose"), Scale)));
        int ExitCode = -1;
        QVERIFY2(Scaled.WaitForExit(StartDeadlineMs, ExitCode), "the program does not end");
        QCOMPARE(ExitCode, 0);
    }

    // The package of the version installed, built again, is not a second
    // product: Windows Installer refuses it (1638, "Another version of this
    // product is already installed"); wine's takes it for the installed one,
    // with nothing to do. Either way one entry stays, the version installed.
    void SameVersionBuiltAgainIsNotInstalledTwice() {
        QVERIFY(SetDpi(StandardDpi));
        const QString Again =
            BuildPackage(QStringLiteral(VEXO_FILE_VERSION), QStringLiteral("again.msi"));
        QVERIFY(!Again.isEmpty());
        QCOMPARE(MsiTables::Property(Again, QStringLiteral("ProductCode")),
                 MsiTables::Property(Package, QStringLiteral("ProductCode")));
        const int Code = Msiexec(QStringLiteral("/i"), Again);
        qInfo("the same version built again: msiexec exits with %d", Code);
        QVERIFY2(Code == 0 || Code == WineExitCode(ErrorProductVersion),
                 qPrintable(QString::number(Code)));
        const QMap<QString, WineRegistry::TValues> Entries = ProgramEntries();
        QCOMPARE(Entries.size(), 1);
        QCOMPARE(Entries.first().value(QStringLiteral("DisplayVersion")),
                 QStringLiteral(VEXO_FILE_VERSION));
    }

    // 1.0.0.1 over 1.0.0.0: one entry, the later version, and the program in
    // its place with its one shortcut.
    void LaterVersionReplacesTheInstalledOne() {
        const QString Later = BuildPackage(QStringLiteral("1.0.0.1"), PackageFile("1.0.0.1"));
        QVERIFY(!Later.isEmpty());
        QCOMPARE(Msiexec(QStringLiteral("/i"), Later), 0);
        const QMap<QString, WineRegistry::TValues> Entries = ProgramEntries();
        QCOMPARE(Entries.size(), 1);
        QCOMPARE(Entries.first().value(QStringLiteral("DisplayVersion")),
                 QStringLiteral("1.0.0.1"));
        QVERIFY(Entries.firstKey().endsWith(
            *MsiTables::Property(Later, QStringLiteral("ProductCode"))));
        QVERIFY(Contents(InstalledProgram()) == Contents(qEnvironmentVariable("VEXO_WINDOWS_EXE")));
        QCOMPARE(Shortcuts().size(), 1);
    }

    // With 1.1.0.0 installed (it replaces 1.0.0.1), the 1.0.0.0 package is
    // refused: Windows Installer compares the first three fields of versions.
    void EarlierVersionIsRefusedWhileALaterOneIsInstalled() {
        const QString Later = BuildPackage(QStringLiteral("1.1.0.0"), PackageFile("1.1.0.0"));
        QVERIFY(!Later.isEmpty());
        QCOMPARE(Msiexec(QStringLiteral("/i"), Later), 0);
        QCOMPARE(Msiexec(QStringLiteral("/i"), Package), WineExitCode(ErrorInstallFailure));
        const QMap<QString, WineRegistry::TValues> Entries = ProgramEntries();
        QCOMPARE(Entries.size(), 1);
        QCOMPARE(Entries.first().value(QStringLiteral("DisplayVersion")),
                 QStringLiteral("1.1.0.0"));
        QVERIFY(QFileInfo::exists(InstalledProgram()));
    }

    // msiexec /x /qn: no file, folder, shortcut or registry key of the
    // package is left, of any version.
    void SilentRemovalLeavesNothingBehind() {
        const QString Latest = QDir::current().filePath(PackageFile("1.1.0.0"));
        QCOMPARE(Msiexec(QStringLiteral("/x"), Latest), 0);
        QVERIFY2(!QFileInfo::exists(ProgramFolder()), qPrintable(ProgramFolder()));
        QCOMPARE(Shortcuts(), QStringList());
        QCOMPARE(ProgramEntries().size(), 0);
        // Windows Installer's own records: the products, their features and
        // components, the upgrade code, the cached package and icon.
        QStringList Codes{UpgradeCode};
        for (const QString &Built :
             {Package, QDir::current().filePath(PackageFile("1.0.0.1")), Latest})
            Codes.append(
                MsiTables::Property(Built, QStringLiteral("ProductCode")).value_or(UpgradeCode));
        QStringList Traces;
        for (const QString &Root : {QStringLiteral("HKEY_LOCAL_MACHINE\\Software"),
                                    QStringLiteral("HKEY_CURRENT_USER\\Software")}) {
            const auto Keys = WineRegistry::Export(Session->Environment(), Root);
            QVERIFY2(Keys, qPrintable(Root));
            for (auto Key = Keys->cbegin(); Key != Keys->cend(); ++Key) {
                QString Text = Key.key();
                for (auto Value = Key.value().cbegin(); Value != Key.value().cend(); ++Value)
                    Text += QLatin1Char('\n') + Value.key() + QLatin1Char('=') + Value.value();
                bool Ours = Text.contains(ProductName, Qt::CaseInsensitive);
                for (const QString &Code : Codes)
                    Ours = Ours ||
                           Text.contains(
                               QString(Code).remove(QLatin1Char('{')).remove(QLatin1Char('}')),
                               Qt::CaseInsensitive) ||
                           Text.contains(Squashed(Code), Qt::CaseInsensitive);
                if (Ours)
                    Traces.append(Key.key());
            }
        }
        QCOMPARE(Traces, QStringList());
        QStringList Cached;
        for (const QString &Code : Codes)
            if (QFileInfo::exists(DriveC() + QStringLiteral("/windows/Installer/") + Code))
                Cached.append(Code);
        QCOMPARE(Cached, QStringList());
    }
};

QTEST_GUILESS_MAIN(TestWindows)
#include "tst_windows.moc"
