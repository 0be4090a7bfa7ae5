// vexo-layout NAME...: the stored place and size of each named control, one
// "NAME X Y W H" line each (relative to its parent), for the benchmark scripts.
#include "OverlayLayout.h"

#include <cstdio>
#include <exception>

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: vexo-layout NAME...\n");
        return 2;
    }
    try {
        const TOverlayLayout &Layout = TOverlayLayout::Stored();
        for (int Index = 1; Index < argc; ++Index) {
            const QString Name = QString::fromLocal8Bit(argv[Index]);
            const QRect Bounds = Layout.Bounds(Name);
            std::printf("%s %d %d %d %d\n", argv[Index], Bounds.x(), Bounds.y(), Bounds.width(),
                        Bounds.height());
        }
    } catch (const std::exception &Error) {
        std::fprintf(stderr, "vexo-layout: %s\n", Error.what());
        return 1;
    }
    return 0;
}
