/*
 * Reads and writes a Wine registry by running wine's reg command in the environment the caller
 * passes in. Export has reg write a key to a temporary .reg file, then parses that text into a map
 * from key path to its values. SetNumber needs no parsing and only reports whether the command
 * succeeded.
 */
#include "WineRegistry.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStringDecoder>
#include <QtCore/QTemporaryDir>

namespace {
constexpr int RegDeadlineMs = 60000;

bool RunReg(const QProcessEnvironment &Environment, const QStringList &Arguments) {
    QProcess Reg;
    Reg.setProcessEnvironment(Environment);
    Reg.start(QStringLiteral("wine"), QStringList{QStringLiteral("reg")} + Arguments);
    return Reg.waitForFinished(RegDeadlineMs) && Reg.exitStatus() == QProcess::NormalExit &&
           Reg.exitCode() == 0;
}

// A quoted .reg string from its opening quote at Text[From]; Next is left on
// the character after the closing quote.
QString QuotedAt(const QString &Text, qsizetype From, qsizetype &Next) {
    QString Value;
    qsizetype At = From + 1;
    for (; At < Text.size() && Text[At] != QLatin1Char('"'); ++At) {
        // A backslash is dropped and the character after it taken as it is, so an escaped quote
        // does not end the string and a doubled backslash yields one.
        if (Text[At] == QLatin1Char('\\') && At + 1 < Text.size())
            ++At;
        Value.append(Text[At]);
    }
    // Without a closing quote this lands past the end of the text, which Export's bounds check on
    // the name then rejects.
    Next = At + 1;
    return Value;
}
} // namespace

namespace WineRegistry {

std::optional<QMap<QString, TValues>> Export(const QProcessEnvironment &Environment,
                                             const QString &Key) {
    // The folder and the exported file in it are deleted when the function returns.
    QTemporaryDir Folder;
    const QString File = Folder.filePath(QStringLiteral("export.reg"));
    // wine's reg takes a Unix path in a Windows one: Z: is the root.
    if (!RunReg(Environment,
                {QStringLiteral("export"), Key,
                 QStringLiteral("Z:") + QString(File).replace(QLatin1Char('/'), QLatin1Char('\\')),
                 QStringLiteral("/y")}))
        return std::nullopt;
    QFile Exported(File);
    if (!Exported.open(QIODevice::ReadOnly))
        return std::nullopt;
    // UTF-16 with its byte-order mark; long values go on over lines that end
    // in a backslash.
    QStringDecoder Utf16(QStringDecoder::Utf16);
    QString Text = Utf16(Exported.readAll());
    // Joining must come before the carriage returns are removed, as the pattern includes one.
    Text.replace(QStringLiteral("\\\r\n"), QString());
    Text.replace(QLatin1Char('\r'), QString());

    QMap<QString, TValues> Keys;
    QString Current;
    for (const QString &Read : Text.split(QLatin1Char('\n'))) {
        const QString Line = Read.trimmed();
        if (Line.startsWith(QLatin1Char('[')) && Line.endsWith(QLatin1Char(']'))) {
            Current = Line.mid(1, Line.size() - 2);
            // The lookup inserts an empty entry, so a key without values still appears in the
            // result.
            Keys[Current];
            continue;
        }
        if (Current.isEmpty() || Line.isEmpty())
            continue;
        QString Name;
        qsizetype Rest = 0;
        if (Line.startsWith(QLatin1Char('@')))
            Rest = 1;
        else if (Line.startsWith(QLatin1Char('"')))
            Name = QuotedAt(Line, 0, Rest);
        else
            continue;
        if (Rest >= Line.size() || Line[Rest] != QLatin1Char('='))
            continue;
        ++Rest;
        qsizetype End = 0;
        // Quoted data is unescaped; other data keeps its type prefix, so dword:0000002a is stored
        // as exactly that text.
        Keys[Current][Name] = Rest < Line.size() && Line[Rest] == QLatin1Char('"')
                                  ? QuotedAt(Line, Rest, End)
                                  : Line.mid(Rest);
    }
    return Keys;
}

bool SetNumber(const QProcessEnvironment &Environment, const QString &Key, const QString &Name,
               quint32 Value) {
    // The value is passed in decimal, and /f overwrites an existing one without a prompt that
    // would hold the process until the deadline.
    return RunReg(Environment,
                  {QStringLiteral("add"), Key, QStringLiteral("/v"), Name, QStringLiteral("/t"),
                   QStringLiteral("REG_DWORD"), QStringLiteral("/d"), QString::number(Value),
                   QStringLiteral("/f")});
}

} // namespace WineRegistry
