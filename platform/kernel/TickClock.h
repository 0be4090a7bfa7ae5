#pragma once
#include <cstdint>

// Milliseconds since the system started, on 32 bits: it wraps after about 49.7
// days of uptime, so compare two readings only by their difference.
std::uint32_t GetTickCount();
