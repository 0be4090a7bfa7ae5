#pragma once
#include <functional>

// How long a test waits for what a user would see. The sanitizer build of the
// program takes a few seconds to start and reacts more slowly, so the
// deadlines are generous; a passing test only waits as long as it must.
constexpr int StartDeadlineMs = 30000;
constexpr int ReactionDeadlineMs = 10000;

// Asks Condition again every few milliseconds until it holds or the deadline
// passes; returns whether it held.
bool WaitFor(const std::function<bool()> &Condition, int DeadlineMs = ReactionDeadlineMs);
