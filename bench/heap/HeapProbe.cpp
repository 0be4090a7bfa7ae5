// bench-heap-probe: preloaded into a sanitizer build of vexo-des by the soak.
// Once a second it writes the bytes the program holds on the heap, as counted
// by AddressSanitizer's allocator, to the file named by VEXO_HEAP_PROBE_FILE
// (one line "<bytes>", rewritten each time). That count leaves out what the
// sanitizer keeps for itself (red zones, quarantine, shadow, recorded stacks,
// its allocator's free lists), which makes up most of the RSS of such a build
// and grows on its own.
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

// The sanitizer runtime's own interface; GCC installs no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace {
void WriteHeapBytes(const std::string &Path) {
    const std::string Written = Path + ".new";
    for (;;) {
        if (std::FILE *File = std::fopen(Written.c_str(), "w")) {
            std::fprintf(File, "%zu\n", __sanitizer_get_current_allocated_bytes());
            std::fclose(File);
            // Renamed into place, so a reader never sees a half-written line.
            std::rename(Written.c_str(), Path.c_str());
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
}

[[gnu::constructor]] void StartHeapProbe() {
    const char *Path = std::getenv("VEXO_HEAP_PROBE_FILE");
    if (Path == nullptr || *Path == '\0')
        return;
    std::thread(WriteHeapBytes, std::string(Path)).detach();
}
} // namespace
