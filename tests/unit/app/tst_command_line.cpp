// The command line a shortcut gives: read before the display is opened, so
// that --help, --version and a mistyped option answer on a terminal without
// one, with the usual exit codes (0, and 2 with one line naming the option).
#include "CommandLine.h"
#include "Version.h"

#include <QtCore/QProcess>
#include <QtTest/QTest>

using TPlayMode = TStartOptions::TPlayMode;
Q_DECLARE_METATYPE(TPlayMode)

namespace {
// VersionLine below is made from this name, so it must be defined first: constants of one file are
// initialised in the order they stand.
const QString ProgramName = QString::fromLatin1(Version::ProgramName);
// What --version prints.
const QString VersionLine =
    QStringLiteral("%1 %2\n").arg(ProgramName, QString::fromLatin1(Version::FileVersion));

// A text as the program writes it, %1 standing for its name.
QString Said(const char *Text) {
    // One arg call replaces every %1 in the text, so a message that names the program twice still
    // needs a single argument.
    return QString::fromUtf8(Text).arg(ProgramName);
}

QStringList Line(const char *Options) {
    // The options are split at each space: "--screen 2" gives the name, "--screen" and "2". An
    // empty text is not split, as that would add one empty argument. A value with a space in it
    // can't be written this way; its list is built by hand.
    QStringList Arguments{ProgramName};
    const QString Text = QString::fromUtf8(Options);
    if (!Text.isEmpty())
        Arguments << Text.split(QLatin1Char(' '));
    return Arguments;
}

// The program run with no display at all, as over ssh: no X display, no
// Wayland one, no platform plugin named.
struct TRun {
    // Stays -1 when the program crashed or did not end in time, a code no row expects, so such a
    // run fails its test.
    int ExitCode = -1;
    QString Output;
    QString Errors;
};
TRun RunWithoutDisplay(const QStringList &Arguments) {
    QProcess Program;
    // The rest of the environment is passed on unchanged; the four names removed are ones by which
    // a display, its kind or a platform plugin is found.
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    for (const char *Name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        Environment.remove(QString::fromLatin1(Name));
    Program.setProcessEnvironment(Environment);
    // QProcess puts the program's own name first by itself, so Arguments holds options alone,
    // unlike the lists Line makes.
    Program.start(QStringLiteral(VEXO_DES), Arguments);
    TRun Run;
    if (!Program.waitForFinished(30000) || Program.exitStatus() != QProcess::NormalExit)
        return Run;
    Run.ExitCode = Program.exitCode();
    Run.Output = QString::fromUtf8(Program.readAllStandardOutput());
    Run.Errors = QString::fromUtf8(Program.readAllStandardError());
    return Run;
}
} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void OptionsGiveTheStart_data() {
        QTest::addColumn<QStringList>("Arguments");
        QTest::addColumn<QString>("ScreenName");
        QTest::addColumn<int>("ScreenNumber");
        QTest::addColumn<int>("Zoom");
        QTest::addColumn<TPlayMode>("Mode");
        QTest::addColumn<QString>("Language");
        const QString None;
        // With no option: no screen name, screen number 0 for none given, zoom 1, one die, no
        // language. The rows below differ from this in what their options set.
        QTest::newRow("no option") << Line("") << None << 0 << 1 << TPlayMode::OneDie << None;
        // The list is empty here, so Read can't count on a first element.
        QTest::newRow("no argument at all, not even the name")
            << QStringList() << None << 0 << 1 << TPlayMode::OneDie << None;
        QTest::newRow("screen by output name")
            << Line("--screen HDMI-1") << QStringLiteral("HDMI-1") << 0 << 1 << TPlayMode::OneDie
            << None;
        // A value that is a number fills ScreenNumber and leaves the name empty; "HDMI-1" above
        // does the reverse, leaving the number at 0.
        QTest::newRow("screen by number")
            << Line("--screen 2") << None << 2 << 1 << TPlayMode::OneDie << None;
        QTest::newRow("screen, value after =") << Line("--screen=DP-2") << QStringLiteral("DP-2")
                                               << 0 << 1 << TPlayMode::OneDie << None;
        QTest::newRow("zoom 1") << Line("--zoom 1") << None << 0 << 1 << TPlayMode::OneDie << None;
        QTest::newRow("zoom 4") << Line("--zoom 4") << None << 0 << 4 << TPlayMode::OneDie << None;
        QTest::newRow("one die") << Line("--mode one") << None << 0 << 1 << TPlayMode::OneDie
                                 << None;
        QTest::newRow("two dice together")
            << Line("--mode together") << None << 0 << 1 << TPlayMode::TwoDiceTogether << None;
        QTest::newRow("two dice apart")
            << Line("--mode apart") << None << 0 << 1 << TPlayMode::TwoDiceApart << None;
        QTest::newRow("language") << Line("--language de") << None << 0 << 1 << TPlayMode::OneDie
                                  << QStringLiteral("de");
        QTest::newRow("language with its country") << Line("--language pt_BR") << None << 0 << 1
                                                   << TPlayMode::OneDie << QStringLiteral("pt_BR");
        QTest::newRow("the board at zoom 3, two dice apart, from a shortcut")
            << Line("--screen HDMI-1 --zoom 3 --mode apart") << QStringLiteral("HDMI-1") << 0 << 3
            << TPlayMode::TwoDiceApart << None;
        // Each word after a single dash is one option: "-zoom" is "--zoom", not the letters z, o,
        // o and m.
        QTest::newRow("one dash, as X programs write options")
            << Line("-zoom 2 -mode together") << None << 0 << 2 << TPlayMode::TwoDiceTogether
            << None;
        QTest::newRow("an option given twice: the last holds")
            << Line("--zoom 2 --zoom 3") << None << 0 << 3 << TPlayMode::OneDie << None;
    }

    void OptionsGiveTheStart() {
        QFETCH(QStringList, Arguments);
        const TCommandLine Read = CommandLine::Read(Arguments);
        // No exit code means that the program may go on to start. If there is one, its message is
        // printed to show why the line was refused.
        QVERIFY2(!Read.ExitCode, qPrintable(Read.Message));
        QTEST(Read.Options.ScreenName, "ScreenName");
        QTEST(Read.Options.ScreenNumber, "ScreenNumber");
        QTEST(Read.Options.Zoom, "Zoom");
        QTEST(Read.Options.Mode, "Mode");
        QTEST(Read.Options.Language, "Language");
    }

    void BadCommandLineEndsWithCode2AndOneLineNamingTheOption_data() {
        QTest::addColumn<QStringList>("Arguments");
        QTest::addColumn<QString>("Message");
        QTest::newRow("unknown option")
            << Line("--fullscreen") << Said("%1: unknown option '--fullscreen' (see %1 --help)\n");
        QTest::newRow("unknown short option")
            << Line("-x") << Said("%1: unknown option '-x' (see %1 --help)\n");
        QTest::newRow("missing value")
            << Line("--zoom") << Said("%1: missing value after '--zoom' (see %1 --help)\n");
        // 0 and 5 lie just outside the range of 1 to 4, so both ends are tested from outside; zoom
        // 1 and zoom 4 in the table of good lines test them from inside.
        QTest::newRow("zoom 0") << Line("--zoom 0")
                                << Said("%1: --zoom takes a whole number from 1 "
                                        "to 4, not '0' (see %1 --help)\n");
        QTest::newRow("zoom 5") << Line("--zoom 5")
                                << Said("%1: --zoom takes a whole number from 1 "
                                        "to 4, not '5' (see %1 --help)\n");
        QTest::newRow("zoom not whole")
            << Line("--zoom 2.5")
            << Said("%1: --zoom takes a whole number from 1 to 4, not '2.5' (see "
                    "%1 --help)\n");
        QTest::newRow("zoom not a number")
            << Line("--zoom big")
            << Said("%1: --zoom takes a whole number from 1 to 4, not 'big' (see "
                    "%1 --help)\n");
        QTest::newRow("mode unknown") << Line("--mode two")
                                      << Said("%1: --mode takes one, together or "
                                              "apart, not 'two' (see %1 --help)\n");
        QTest::newRow("mode in capitals")
            << Line("--mode APART")
            << Said("%1: --mode takes one, together or apart, not 'APART' (see "
                    "%1 --help)\n");
        // 0 is refused as a number out of range rather than taken for an output named "0".
        QTest::newRow("screen 0") << Line("--screen 0")
                                  << Said("%1: --screen takes an output's name "
                                          "such as HDMI-1 or a screen's number from 1, "
                                          "the primary; not '0' (see %1 --help)\n");
        // An equals sign with nothing after it gives an empty value, which is another case than
        // "--zoom" with no value: the message is about the value, shown as ''.
        QTest::newRow("screen empty") << Line("--screen=")
                                      << Said("%1: --screen takes an output's name such as "
                                              "HDMI-1 or a screen's number from 1, the primary; "
                                              "not '' (see %1 --help)\n");
        // Built by hand to keep the value one argument: Line would split it at its two spaces into
        // three.
        QTest::newRow("language not a code")
            << QStringList{ProgramName, QStringLiteral("--language"), QStringLiteral("de; rm -rf")}
            << Said("%1: --language takes a language code such as en, de or "
                    "pt_BR, not 'de; rm -rf' (see %1 --help)\n");
        QTest::newRow("an argument that is no option")
            << Line("board")
            << Said("%1: unexpected argument 'board': the program takes options "
                    "only (see %1 --help)\n");
        QTest::newRow("a value for --help")
            << Line("--help=yes") << Said("%1: unexpected value after '--help' (see %1 --help)\n");
    }

    void BadCommandLineEndsWithCode2AndOneLineNamingTheOption() {
        QFETCH(QStringList, Arguments);
        const TCommandLine Read = CommandLine::Read(Arguments);
        // ExitCode is an optional: a line that was accepted holds none and so differs from 2 as
        // well.
        QCOMPARE(Read.ExitCode, std::optional<int>(2));
        QTEST(Read.Message, "Message");
    }

    void HelpListsEveryOptionAndEnds_data() {
        QTest::addColumn<QStringList>("Arguments");
        QTest::newRow("--help") << Line("--help");
        QTest::newRow("-h") << Line("-h");
        // Help wins over a valid option beside it: the answer is the text and code 0, not a start
        // at zoom 3.
        QTest::newRow("--help beside other options") << Line("--zoom 3 --help");
    }

    void HelpListsEveryOptionAndEnds() {
        QFETCH(QStringList, Arguments);
        const TCommandLine Read = CommandLine::Read(Arguments);
        QCOMPARE(Read.ExitCode, std::optional<int>(0));
        // Just the first line is compared whole; the rest of the text is searched for each option
        // with the form of its value, so other wording and the order may change freely.
        QVERIFY2(Read.Message.startsWith(Said("Usage: %1 [options]\n")), qPrintable(Read.Message));
        for (const char *Option : {"--help", "--version", "--screen <NAME|N>", "--zoom <N>",
                                   "--mode <one|together|apart>", "--language <CODE>"})
            QVERIFY2(Read.Message.contains(QString::fromLatin1(Option)), Option);
        // Qt's options are not handed on to Qt: its --help-all would list them.
        QVERIFY(!Read.Message.contains(QStringLiteral("--help-all")));
    }

    void VersionIsTheProjectsAndEnds_data() {
        QTest::addColumn<QStringList>("Arguments");
        QTest::newRow("--version") << Line("--version");
        QTest::newRow("-v") << Line("-v");
    }

    void VersionIsTheProjectsAndEnds() {
        QFETCH(QStringList, Arguments);
        const TCommandLine Read = CommandLine::Read(Arguments);
        QCOMPARE(Read.ExitCode, std::optional<int>(0));
        QCOMPARE(Read.Message, VersionLine);
    }

    // The real program, with no display to open: its answers come all the
    // same, help and version on the standard output, a bad option's line on
    // the standard error.
    void AnswersWithoutADisplay_data() {
        // OutputStart is the beginning of the standard output, as the help text is long; Errors is
        // the whole of the standard error.
        QTest::addColumn<QStringList>("Arguments");
        QTest::addColumn<int>("ExitCode");
        QTest::addColumn<QString>("OutputStart");
        QTest::addColumn<QString>("Errors");
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0
                                << Said("Usage: %1 [options]\n") << QString();
        QTest::newRow("--version")
            << QStringList{QStringLiteral("--version")} << 0 << VersionLine << QString();
        // 9 is refused with code 2 before any display is looked for; a valid start in the same
        // surroundings, in the last row, ends with 1. The two codes tell a bad command line from a
        // missing display.
        QTest::newRow("--zoom 9") << QStringList{QStringLiteral("--zoom"), QStringLiteral("9")} << 2
                                  << QString()
                                  << Said("%1: --zoom takes a whole number from 1 "
                                          "to 4, not '9' (see %1 --help)\n");
        QTest::newRow("--kiosk") << QStringList{QStringLiteral("--kiosk")} << 2 << QString()
                                 << Said("%1: unknown option '--kiosk' (see %1 --help)\n");
        // The check that there is indeed no display here: a start needs one.
        QTest::newRow("a start") << QStringList{QStringLiteral("--mode"), QStringLiteral("apart")}
                                 << 1 << QString()
                                 << Said("%1: cannot open the display (DISPLAY is "
                                         "not set): nothing can be shown.\n");
    }

    void AnswersWithoutADisplay() {
        QFETCH(QStringList, Arguments);
        QFETCH(QString, OutputStart);
        const TRun Run = RunWithoutDisplay(Arguments);
        QTEST(Run.ExitCode, "ExitCode");
        QVERIFY2(Run.Output.startsWith(OutputStart), qPrintable(Run.Output));
        // Every text starts with an empty one, so when no output is expected the check above
        // passes whatever was printed; this one makes sure there was none.
        if (OutputStart.isEmpty())
            QCOMPARE(Run.Output, QString());
        QTEST(Run.Errors, "Errors");
    }
};

// No application object is made for these tests: Read has to work without one, as it does before
// the display is opened, and QProcess is waited for without an event loop.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
