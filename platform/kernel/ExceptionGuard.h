#pragma once
#include <exception>
#include <functional>
#include <utility>

// Program code may throw from any handler; no exception may unwind through a
// Qt frame. Every place where the layer calls into program code (an event
// handler, a paint, a timer tick) goes through RunGuarded, which reports the
// error the way the message loop would and carries on.
void ReportException(const std::exception *Error) noexcept;

// Who reports: the application object shows its error box; until it exists,
// and after, a line on standard error. Null puts the line back.
using TExceptionReport = std::function<void(const std::exception *Error)>;
void SetExceptionReport(TExceptionReport Report);

template <class Body> void RunGuarded(Body &&Code) noexcept {
    try {
        std::forward<Body>(Code)();
    } catch (const std::exception &Error) {
        ReportException(&Error);
    } catch (...) {
        ReportException(nullptr);
    }
}
