// bench-xprobe: watches the X screen from outside the program under test.
//
//   bench-xprobe first-frame X Y W H IDLE_MS TIMEOUT_MS -- PROGRAM [ARGS...]
//       starts PROGRAM, times its start until the area is all white, lets it
//       idle IDLE_MS, prints "startup_ms=.. hwm_kb=.. rss_kb=.. pid=..", ends it
//   bench-xprobe wait-white X Y W H TIMEOUT_MS
//       exits 0 as soon as the area is all white, 1 at the timeout
//   bench-xprobe count-changes X Y W H DURATION_MS
//       prints how many times the area's content changed during DURATION_MS
#include "ProcStatus.h"
#include "ScreenArea.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {
using TClock = std::chrono::steady_clock;

// Short enough for a millisecond resolution, long enough not to keep the X
// server (single-threaded) from serving the program being watched.
constexpr auto PollNap = std::chrono::microseconds(500);

double MsSince(TClock::time_point Start) {
    return std::chrono::duration<double, std::milli>(TClock::now() - Start).count();
}

TArea AreaFrom(char **Args) {
    return TArea{std::atoi(Args[0]), std::atoi(Args[1]), std::atoi(Args[2]), std::atoi(Args[3])};
}

int Usage() {
    std::fprintf(stderr, "usage: bench-xprobe first-frame X Y W H IDLE_MS TIMEOUT_MS -- PROGRAM "
                         "[ARGS...]\n"
                         "       bench-xprobe wait-white X Y W H TIMEOUT_MS\n"
                         "       bench-xprobe count-changes X Y W H DURATION_MS\n");
    return 2;
}

int FirstFrame(TArea Where, int IdleMs, int TimeoutMs, char **Command) {
    TScreenArea Screen(Where);
    if (Screen.AllWhite()) {
        std::fprintf(stderr, "bench-xprobe: the area is white before the start\n");
        return 1;
    }
    const TClock::time_point Start = TClock::now();
    const pid_t Child = fork();
    if (Child < 0) {
        std::perror("bench-xprobe: fork");
        return 1;
    }
    if (Child == 0) {
        execvp(Command[0], Command);
        std::perror("bench-xprobe: exec");
        _exit(127);
    }
    double StartupMs = -1;
    while (StartupMs < 0) {
        if (Screen.AllWhite()) {
            StartupMs = MsSince(Start);
            break;
        }
        int Status = 0;
        if (waitpid(Child, &Status, WNOHANG) == Child) {
            std::fprintf(stderr, "bench-xprobe: %s ended before showing its window\n", Command[0]);
            return 1;
        }
        if (MsSince(Start) > TimeoutMs) {
            std::fprintf(stderr, "bench-xprobe: no frame within %d ms\n", TimeoutMs);
            kill(Child, SIGKILL);
            waitpid(Child, nullptr, 0);
            return 1;
        }
        std::this_thread::sleep_for(PollNap);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(IdleMs));
    const long HwmKb = ProcStatusKb(Child, "VmHWM");
    const long RssKb = ProcStatusKb(Child, "VmRSS");
    std::printf("startup_ms=%.1f hwm_kb=%ld rss_kb=%ld pid=%d\n", StartupMs, HwmKb, RssKb,
                int(Child));
    std::fflush(stdout);
    kill(Child, SIGTERM);
    waitpid(Child, nullptr, 0);
    return 0;
}

int WaitWhite(TArea Where, int TimeoutMs) {
    TScreenArea Screen(Where);
    const TClock::time_point Start = TClock::now();
    while (!Screen.AllWhite()) {
        if (MsSince(Start) > TimeoutMs)
            return 1;
        std::this_thread::sleep_for(PollNap);
    }
    return 0;
}

int CountChanges(TArea Where, int DurationMs) {
    TScreenArea Screen(Where);
    const TClock::time_point Start = TClock::now();
    std::vector<std::uint32_t> Previous = Screen.Grab();
    int Changes = 0;
    while (MsSince(Start) < DurationMs) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::vector<std::uint32_t> Current = Screen.Grab();
        if (Current != Previous)
            ++Changes;
        Previous = std::move(Current);
    }
    std::printf("%d\n", Changes);
    return 0;
}
} // namespace

int main(int argc, char **argv) {
    try {
        if (argc >= 10 && std::strcmp(argv[1], "first-frame") == 0 &&
            std::strcmp(argv[8], "--") == 0)
            return FirstFrame(AreaFrom(argv + 2), std::atoi(argv[6]), std::atoi(argv[7]), argv + 9);
        if (argc == 7 && std::strcmp(argv[1], "wait-white") == 0)
            return WaitWhite(AreaFrom(argv + 2), std::atoi(argv[6]));
        if (argc == 7 && std::strcmp(argv[1], "count-changes") == 0)
            return CountChanges(AreaFrom(argv + 2), std::atoi(argv[6]));
    } catch (const std::exception &Error) {
        std::fprintf(stderr, "bench-xprobe: %s\n", Error.what());
        return 1;
    }
    return Usage();
}
