#pragma once
#include <sys/types.h>

#include <string>

// One "Name:   1234 kB" figure of /proc/<Pid>/status, in kB; -1 when absent.
long ProcStatusKb(pid_t Pid, const std::string &Name);
