// The program as a pupil's screen reader or switch finds it: a client on the
// accessibility bus reads the tree, then rolls and stops the die with its press
// action alone; the screen shows the face the die's value says.
#include "Overlay.h"
#include "Poll.h"
#include "Version.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QTest>

#include <QtCore/QDeadlineTimer>

#include <memory>
#include <optional>

namespace {
// Debian's pyatspi belongs to the system's Python.
const QString Python = QStringLiteral("/usr/bin/python3");
constexpr int ClientDeadlineMs = 120000;
} // namespace

class TestE2eAccessibility : public QObject {
    Q_OBJECT

    QProcess Bus;
    std::unique_ptr<TOverlayRun> Run;
    QProcess Client;
    QJsonArray Tree;
    QJsonObject Rolled;
    std::optional<QJsonObject> AfterStop;

    // The client's next line of JSON; empty when none comes.
    QJsonObject ReadFromClient() {
        QDeadlineTimer Deadline(ClientDeadlineMs);
        while (!Client.canReadLine()) {
            if (Deadline.hasExpired() || Client.state() == QProcess::NotRunning) {
                qWarning("the AT-SPI client says: %s", Client.readAllStandardError().constData());
                return {};
            }
            Client.waitForReadyRead(100);
        }
        return QJsonDocument::fromJson(Client.readLine()).object();
    }

    // What the client does once told to go on: the about window, then the
    // close picture.
    const QJsonObject &ReadAfterStop() {
        if (!AfterStop) {
            Client.write("\n");
            Client.closeWriteChannel();
            AfterStop = ReadFromClient();
            PrintTree((*AfterStop)[QLatin1String("about")].toArray());
        }
        return *AfterStop;
    }

    // As a screen reader reads it: role, name, value.
    static void PrintTree(const QJsonArray &Rows) {
        for (const QJsonValue &Row : Rows) {
            const QJsonValue Value = Row[QLatin1String("value")];
            qInfo(
                "%s%s \"%s\"%s%s", QByteArray(Row[QLatin1String("depth")].toInt() * 2, ' ').data(),
                qPrintable(Row[QLatin1String("role")].toString()),
                qPrintable(
                    Row[QLatin1String("name")].toString().replace('\n', QLatin1String(" / "))),
                Value.isNull() ? "" : qPrintable(QStringLiteral(" value %1").arg(Value.toDouble())),
                Row[QLatin1String("showing")].toBool() ? "" : " (not showing)");
        }
    }

    // The first object of the tree with that role and name.
    QJsonObject Object(const QString &Role, const QString &Name) const {
        for (const QJsonValue &Row : Tree)
            if (Row[QLatin1String("role")] == Role && Row[QLatin1String("name")] == Name)
                return Row.toObject();
        return {};
    }

private slots:
    // A session bus of the test's own: the accessibility bus is started from
    // it, for the program and the client alike.
    void initTestCase() {
        Bus.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"),
                   QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
        QVERIFY2(Bus.waitForStarted(StartDeadlineMs), "dbus-daemon does not start");
        while (!Bus.canReadLine() && Bus.waitForReadyRead(StartDeadlineMs)) {
        }
        QVERIFY2(Bus.canReadLine(), "dbus-daemon tells no address");
        qputenv("DBUS_SESSION_BUS_ADDRESS", Bus.readLine().trimmed());
        Run = std::make_unique<TOverlayRun>();
        QVERIFY(Run->Start());

        Client.setProcessEnvironment(Run->Session.Environment());
        Client.start(Python,
                     {QStringLiteral(ATSPI_CLIENT), QString::fromLatin1(Version::ProgramName)});
        QVERIFY2(Client.waitForStarted(StartDeadlineMs), "the AT-SPI client does not start");
        const QJsonObject Read = ReadFromClient();
        Tree = Read[QLatin1String("tree")].toArray();
        Rolled = Read[QLatin1String("rolled")].toObject();
        PrintTree(Tree);
    }
    void cleanupTestCase() {
        if (Client.state() != QProcess::NotRunning) {
            Client.kill();
            Client.waitForFinished(5000);
        }
        Run.reset();
        Bus.terminate();
        Bus.waitForFinished(5000);
    }

    void TreeReadsEachObjectAsWhatItIs_data() {
        QTest::addColumn<QString>("Role");
        QTest::addColumn<QString>("Name");
        QTest::addColumn<bool>("Showing");
        QTest::addColumn<bool>("Pressable");
        QTest::addColumn<int>("Face");
        const auto Row = [](const char *Role, const char *Name, bool Showing, bool Pressable,
                            int Face) {
            QTest::newRow(Name) << QString::fromLatin1(Role) << QString::fromUtf8(Name) << Showing
                                << Pressable << Face;
        };
        Row("frame", "Vexo - Dés", true, false, 0);
        Row("push button", "Deux dés séparés", true, true, 0);
        Row("push button", "Deux dés ensemble", true, true, 0);
        Row("push button", "1 dé seulement", true, true, 0);
        Row("push button", "A propos...", true, true, 0);
        Row("push button", "Sortie", true, true, 0);
        Row("push button", "Dé", true, true, 1);
        // One-die mode: the others are there, not showing, and cannot be pressed.
        Row("push button", "Dé 2", false, false, 1);
        Row("push button", "Dé du panneau de gauche", false, false, 1);
    }
    void TreeReadsEachObjectAsWhatItIs() {
        QFETCH(QString, Role);
        QFETCH(QString, Name);
        QFETCH(bool, Showing);
        QFETCH(bool, Pressable);
        QFETCH(int, Face);
        const QJsonObject Found = Object(Role, Name);
        QVERIFY(!Found.isEmpty());
        QCOMPARE(Found[QLatin1String("showing")].toBool(), Showing);
        QCOMPARE(Found[QLatin1String("actions")].toArray().contains(QStringLiteral("Press")),
                 Pressable);
        const QJsonValue Value = Found[QLatin1String("value")];
        QCOMPARE(Value.isNull() ? 0 : Value.toInt(), Face);
    }

    void NothingIsAnUnnamedFiller() {
        QVERIFY(Tree.size() > 1);
        for (const QJsonValue &Row : Tree) {
            QVERIFY(Row[QLatin1String("role")].toString() != QStringLiteral("filler"));
            QVERIFY(!Row[QLatin1String("name")].toString().isEmpty());
        }
    }

    // The first press rolls the die, the second stops it after one more face;
    // the face it stops on is told once and is the one on the screen.
    void PressRollsAndStopsTheDieShowingTheFaceItsValueSays() {
        QVERIFY(Rolled[QLatin1String("pressed")].toBool());
        QVERIFY(Rolled[QLatin1String("busy_after_first_press")].toBool());
        QVERIFY(Rolled[QLatin1String("pressed_again")].toBool());
        QVERIFY(Rolled[QLatin1String("still_after_second_press")].toBool());
        const int Face = Rolled[QLatin1String("value")].toInt();
        QVERIFY(Face >= 1 && Face <= 6);
        QCOMPARE(Rolled[QLatin1String("value_events")].toArray(), QJsonArray{Face});
        qInfo("stopped on face %d, told once", Face);
        const QPoint Die = Run->Panel1Start() + Layout::LoneDie;
        QVERIFY(WaitFor([&] { return FaceShown(Run->Screen(), Die) == Face; }));
        Run->Screen().save(QStringLiteral("tst_e2e_accessibility.png"));
    }

    // Opened by a press on its picture, the about window reads its texts in
    // order, the address as a link that can be pressed.
    void AboutWindowReadsItsTextsInOrder() {
        const QJsonArray About = ReadAfterStop()[QLatin1String("about")].toArray();
        QStringList Read;
        for (const QJsonValue &Row : About)
            Read << Row[QLatin1String("role")].toString() + QLatin1Char(' ') +
                        Row[QLatin1String("name")].toString().section(QLatin1Char('\n'), 0, 0);
        const QString VersionLine = QStringLiteral("Version %1 - Avril 2005")
                                        .arg(QString::fromLatin1(Version::ShortVersion));
        QCOMPARE(Read,
                 (QStringList{"dialog A propos...", "label 'Vexo - Dé'", "label " + VersionLine,
                              "link www.example.org", "label Pour jouer avec un seul dé",
                              "image 1 dé seulement", "label Pour jouer avec 2 dés",
                              "image Deux dés ensemble", "label Pour jouer avec 2 dés séparés",
                              "image Deux dés séparés"}));
        QVERIFY(About.at(3)[QLatin1String("actions")].toArray().contains(QStringLiteral("Press")));
    }

    // Pressed last, the close picture ends the program as a tap does.
    void PressedClosePictureEndsTheProgram() {
        QVERIFY(ReadAfterStop()[QLatin1String("closed")].toBool());
        int ExitCode = -1;
        QVERIFY(Run->Vexo.WaitForExit(StartDeadlineMs, ExitCode));
        QCOMPARE(ExitCode, 0);
        QCOMPARE(Run->Vexo.SanitizerReport(), QString());
    }
};

QTEST_GUILESS_MAIN(TestE2eAccessibility)
#include "tst_e2e_accessibility.moc"
