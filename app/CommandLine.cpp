#include "CommandLine.h"

#include "Version.h"
#include "platform/windows/PanelWindow.h"

#include <QtCore/QCommandLineOption>
#include <QtCore/QCommandLineParser>
#include <QtCore/QRegularExpression>

namespace {
const QString ProgramName = QString::fromLatin1(Version::ProgramName);

struct TModeName {
    const char *Name;
    TStartOptions::TPlayMode Mode;
};
constexpr TModeName ModeNames[] = {
    {"one", TStartOptions::TPlayMode::OneDie},
    {"together", TStartOptions::TPlayMode::TwoDiceTogether},
    {"apart", TStartOptions::TPlayMode::TwoDiceApart},
};

// The options as Qt lists them under --help; its own --help adds
// --help-all for options of Qt's that this program does not hand on.
struct TOptions {
    QCommandLineOption Help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Shows this help and ends.")};
    QCommandLineOption Version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Shows the version and ends.")};
    QCommandLineOption Screen{
        QStringLiteral("screen"),
        QStringLiteral("Starts on that screen: Panel1 at its top right, Panel2 at its top "
                       "left. By the name the desktop gives its output (HDMI-1), or by number, "
                       "the primary screen being 1."),
        QStringLiteral("NAME|N")};
    QCommandLineOption Zoom{QStringLiteral("zoom"),
                            QStringLiteral("Starts both panels N times larger, 1 to 4, or "
                                           "as large as fits the screen."),
                            QStringLiteral("N")};
    QCommandLineOption Mode{QStringLiteral("mode"),
                            QStringLiteral("Starts with one die (one, the default), two dice "
                                           "rolled together (together) or two dice in separate "
                                           "panels (apart)."),
                            QStringLiteral("one|together|apart")};
    QCommandLineOption Language{QStringLiteral("language"),
                                QStringLiteral("Shows the texts in that language (en, de, "
                                               "pt_BR...) instead of the desktop's."),
                                QStringLiteral("CODE")};
};

TCommandLine Ending(int ExitCode, QString Message) {
    TCommandLine Outcome;
    Outcome.ExitCode = ExitCode;
    Outcome.Message = std::move(Message);
    return Outcome;
}

TCommandLine Refusal(const QString &Why) {
    return Ending(CommandLine::UsageExitCode,
                  QStringLiteral("%1: %2 (see %1 --help)\n").arg(ProgramName, Why));
}

// Qt names the unknown options without their dashes.
QString AsWritten(const QString &Name) {
    return (Name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + Name;
}

// Qt's help starts with a usage line that names the executable from the
// application object, which does not exist yet.
QString HelpText(const QCommandLineParser &Parser) {
    QString Text = Parser.helpText();
    Text.replace(QStringLiteral("<executable_name>"), ProgramName);
    Text += QStringLiteral("\nNothing is read or saved: every start is the same unless the\n"
                           "options say otherwise. See %1(1).\n")
                .arg(ProgramName);
    return Text;
}

bool ReadZoom(const QString &Value, int &Zoom) {
    bool Whole = false;
    const int Number = Value.toInt(&Whole);
    if (!Whole || Number < 1 || Number > TPanelWindow::MaxZoom)
        return false;
    Zoom = Number;
    return true;
}

bool ReadMode(const QString &Value, TStartOptions::TPlayMode &Mode) {
    for (const TModeName &Each : ModeNames)
        if (Value == QLatin1String(Each.Name)) {
            Mode = Each.Mode;
            return true;
        }
    return false;
}

// A number is the screen's place in the list, anything else its output's
// name; output names (DP-1, HDMI-A-2, eDP-1) never are bare numbers.
bool ReadScreen(const QString &Value, TStartOptions &Options) {
    static const QRegularExpression Digits(QStringLiteral("^[0-9]+$"));
    if (Value.trimmed().isEmpty())
        return false;
    if (!Digits.match(Value).hasMatch()) {
        Options.ScreenName = Value;
        return true;
    }
    bool Whole = false;
    const int Number = Value.toInt(&Whole);
    if (!Whole || Number < 1)
        return false;
    Options.ScreenNumber = Number;
    return true;
}

// A language as LANGUAGE and the locale variables write it: de, pt_BR,
// pt-PT, sr_RS@latin; C and POSIX too.
bool ReadLanguage(const QString &Value, QString &Language) {
    static const QRegularExpression Code(QStringLiteral(
        "^(C|POSIX|[A-Za-z]{2,3}([_-]([A-Za-z]{2}|[0-9]{3}))?(\\.[A-Za-z0-9-]+)?(@[A-Za-z]+)?)$"));
    if (!Code.match(Value).hasMatch())
        return false;
    Language = Value;
    return true;
}
} // namespace

namespace CommandLine {
QStringList Arguments(int Argc, char **Argv) {
    QStringList List;
    for (int Index = 0; Index < Argc; ++Index)
        List << QString::fromLocal8Bit(Argv[Index]);
    return List;
}

TCommandLine Read(const QStringList &Arguments) {
    // A start from the menu gives none: nothing to read, at every start.
    if (Arguments.size() <= 1)
        return TCommandLine();
    QCommandLineParser Parser;
    // -zoom is --zoom, as X programs and Qt's own options are often written.
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    Parser.setApplicationDescription(
        QStringLiteral("Big dice for the classroom's interactive whiteboard: small panels of\n"
                       "dice above every window, dragged anywhere with the pen or a finger."));
    const TOptions Options;
    Parser.addOptions({Options.Help, Options.Version, Options.Screen, Options.Zoom, Options.Mode,
                       Options.Language});

    if (!Parser.parse(Arguments)) {
        const QStringList Unknown = Parser.unknownOptionNames();
        if (!Unknown.isEmpty())
            return Refusal(QStringLiteral("unknown option '%1'").arg(AsWritten(Unknown.front())));
        // "Missing value after '--zoom'.", as a clause of our own line.
        QString Why = Parser.errorText();
        if (Why.endsWith(QLatin1Char('.')))
            Why.chop(1);
        if (!Why.isEmpty())
            Why[0] = Why[0].toLower();
        return Refusal(Why);
    }
    if (Parser.isSet(Options.Help))
        return Ending(0, HelpText(Parser));
    if (Parser.isSet(Options.Version))
        return Ending(0, QStringLiteral("%1 %2\n").arg(ProgramName,
                                                       QString::fromLatin1(Version::FileVersion)));
    if (!Parser.positionalArguments().isEmpty())
        return Refusal(QStringLiteral("unexpected argument '%1': the program takes options only")
                           .arg(Parser.positionalArguments().front()));

    // The last of an option given twice holds, as a shortcut's added
    // option overrides one before it.
    TCommandLine Outcome;
    TStartOptions &Start = Outcome.Options;
    if (Parser.isSet(Options.Screen) && !ReadScreen(Parser.value(Options.Screen), Start))
        return Refusal(QStringLiteral("--screen takes an output's name such as HDMI-1 or a "
                                      "screen's number from 1, the primary; not '%1'")
                           .arg(Parser.value(Options.Screen)));
    if (Parser.isSet(Options.Zoom) && !ReadZoom(Parser.value(Options.Zoom), Start.Zoom))
        return Refusal(QStringLiteral("--zoom takes a whole number from 1 to %1, not '%2'")
                           .arg(TPanelWindow::MaxZoom)
                           .arg(Parser.value(Options.Zoom)));
    if (Parser.isSet(Options.Mode) && !ReadMode(Parser.value(Options.Mode), Start.Mode))
        return Refusal(QStringLiteral("--mode takes one, together or apart, not '%1'")
                           .arg(Parser.value(Options.Mode)));
    if (Parser.isSet(Options.Language) &&
        !ReadLanguage(Parser.value(Options.Language), Start.Language))
        return Refusal(QStringLiteral("--language takes a language code such as en, de or "
                                      "pt_BR, not '%1'")
                           .arg(Parser.value(Options.Language)));
    return Outcome;
}
} // namespace CommandLine
