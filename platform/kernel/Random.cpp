#include "Random.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

#include <chrono>
#include <optional>
#include <random>
#include <utility>

namespace {
std::mt19937 &Generator() {
    static std::mt19937 Engine{5489u};
    return Engine;
}

// Seeding the Mersenne twister fills its 624 words: Randomize only reads the
// clock, and the first draw after it seeds from that reading, with the same
// sequence as a seeding done at once. Each die reseeds as it is made, three
// at every start, and none draws until it rolls.
std::optional<std::uint64_t> &PendingClockSeed() {
    static std::optional<std::uint64_t> Reading;
    return Reading;
}

std::mt19937 &SeededGenerator() {
    if (const std::optional<std::uint64_t> Reading = std::exchange(PendingClockSeed(), {})) {
        std::seed_seq Seed{std::uint32_t(*Reading), std::uint32_t(*Reading >> 32)};
        Generator().seed(Seed);
    }
    return Generator();
}

void AssertMainThread() {
    Q_ASSERT(!QCoreApplication::instance() ||
             QThread::currentThread() == QCoreApplication::instance()->thread());
}
} // namespace

void Randomize() {
    AssertMainThread();
    const auto Now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    PendingClockSeed() = static_cast<std::uint64_t>(Now);
}

void RandSeed(std::uint32_t Seed) {
    AssertMainThread();
    PendingClockSeed().reset();
    Generator().seed(Seed);
}

int Random(int Range) {
    AssertMainThread();
    Q_ASSERT(Range >= 1);
    std::uniform_int_distribution<int> Draw(0, Range - 1);
    return Draw(SeededGenerator());
}
