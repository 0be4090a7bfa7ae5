/*
 * Hands an error to the installed reporter, or prints it on standard error when there is none or
 * it throws.
 */
#include "ExceptionGuard.h"

#include "ProgramName.h"

#include <cstdio>

namespace {
TExceptionReport &Reporter() {
    static TExceptionReport Installed;
    return Installed;
}
} // namespace

void SetExceptionReport(TExceptionReport Report) {
    Reporter() = std::move(Report);
}

void ReportException(const std::exception *Error) noexcept {
    try {
        // An exception leaving this noexcept function would terminate the program.
        if (Reporter()) {
            Reporter()(Error);
            return;
        }
    } catch (...) {
    }
    std::fprintf(stderr, "%s: %s\n", ProgramName().constData(),
                 Error ? Error->what() : "unexpected error");
}
