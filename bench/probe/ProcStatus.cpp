/*
 * Scans a process's status file for one label, stopping at the first match.
 */
#include "ProcStatus.h"

#include <fstream>
#include <sstream>

long ProcStatusKb(pid_t Pid, const std::string &Name) {
    std::ifstream Status("/proc/" + std::to_string(Pid) + "/status");
    // The colon keeps a name from matching a longer label that begins with it.
    const std::string Key = Name + ":";
    std::string Line;
    while (std::getline(Status, Line)) {
        if (Line.compare(0, Key.size(), Key) != 0)
            continue;
        std::istringstream Fields(Line.substr(Key.size()));
        long Value = -1;
        Fields >> Value;
        return Value;
    }
    return -1;
}
