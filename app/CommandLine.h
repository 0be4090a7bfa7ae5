#pragma once
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

// How a start from a shortcut asks the dice to come up. The defaults are a
// start without options: Panel1 at the primary screen's top right, as the
// stored layout has it, one die.
struct TStartOptions {
    // The toolbar's three modes, by their pictures: im1d, im2de, im2ds.
    enum class TPlayMode { OneDie, TwoDiceTogether, TwoDiceApart };

    // The screen asked for by its output name (HDMI-1), or by its number
    // counted from the primary as 1; neither: the primary.
    QString ScreenName;
    int ScreenNumber = 0;
    int Zoom = 1;
    TPlayMode Mode = TPlayMode::OneDie;
    // A language code such as de or pt_BR; empty: the desktop's languages.
    QString Language;

    bool ScreenAsked() const { return !ScreenName.isEmpty() || ScreenNumber > 0; }
};

// The outcome of reading the command line: either the program starts with
// Options, or it ends at once with ExitCode, Message going to the standard
// output for 0 (help, version) and to the standard error otherwise.
struct TCommandLine {
    TStartOptions Options;
    std::optional<int> ExitCode;
    QString Message;
};

// Read before the display is opened, so that --help, --version and a
// mistyped option answer on a terminal without one.
namespace CommandLine {
// Exit code of a command line the program cannot follow, as getopt's tools.
inline constexpr int UsageExitCode = 2;

// The process's arguments as the program was given them, its name first.
QStringList Arguments(int Argc, char **Argv);
TCommandLine Read(const QStringList &Arguments);
} // namespace CommandLine
