/*
 * Runs the msiinfo tool once per question and turns its standard output into Qt strings, rows or
 * bytes. Everything goes through one helper that reports failure as nullopt, and a property is
 * looked up by exporting the whole Property table through Rows.
 */
#include "MsiTables.h"

#include <QtCore/QProcess>

namespace {
constexpr int MsiinfoDeadlineMs = 30000;

std::optional<QByteArray> Msiinfo(const QStringList &Arguments) {
    QProcess Process;
    Process.start(QStringLiteral("msiinfo"), Arguments);
    // A program that cannot be started also makes waitForFinished return false, so a missing
    // msiinfo, a timeout, a crash and a non-zero exit all end as nullopt.
    if (!Process.waitForFinished(MsiinfoDeadlineMs) ||
        Process.exitStatus() != QProcess::NormalExit || Process.exitCode() != 0)
        return std::nullopt;
    return Process.readAllStandardOutput();
}
} // namespace

namespace MsiTables {

QStringList Tables(const QString &Package) {
    QStringList Names;
    // A failed run gives an empty list, the same as a package without tables.
    if (const std::optional<QByteArray> Out = Msiinfo({QStringLiteral("tables"), Package}))
        for (const QByteArray &Line : Out->split('\n'))
            if (!Line.trimmed().isEmpty())
                Names.append(QString::fromUtf8(Line.trimmed()));
    return Names;
}

std::optional<QList<QStringList>> Rows(const QString &Package, const QString &Table) {
    const std::optional<QByteArray> Out = Msiinfo({QStringLiteral("export"), Package, Table});
    if (!Out)
        return std::nullopt;
    // The export is an .idt file: the column names, their types, the table's
    // name and keys, then one line a row, fields separated by tabs, in the
    // package's code page, which msiinfo turns into UTF-8.
    QList<QByteArray> Lines = Out->split('\n');
    QList<QStringList> Found;
    for (qsizetype Line = 3; Line < Lines.size(); ++Line) {
        QByteArray Text = Lines[Line];
        // Only the line ending is removed. Trimming would also eat trailing tabs and with them the
        // empty last columns of a row.
        if (Text.endsWith('\r'))
            Text.chop(1);
        if (Text.isEmpty())
            continue;
        Found.append(QString::fromUtf8(Text).split(QLatin1Char('\t')));
    }
    return Found;
}

std::optional<QString> Property(const QString &Package, const QString &Name) {
    if (const std::optional<QList<QStringList>> Properties =
            Rows(Package, QStringLiteral("Property")))
        for (const QStringList &Row : *Properties)
            if (Row.size() >= 2 && Row[0] == Name)
                return Row[1];
    return std::nullopt;
}

QByteArray Stream(const QString &Package, const QString &Name) {
    // A failed extraction and an empty stream both come back as an empty array.
    return Msiinfo({QStringLiteral("extract"), Package, Name}).value_or(QByteArray());
}

} // namespace MsiTables
