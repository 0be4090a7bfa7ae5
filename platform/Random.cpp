/*
 * One Mersenne Twister engine, built on first use with a fixed seed, serves the whole process.
 * Until Randomize or RandSeed is called, Random therefore gives the same sequence in each run.
 */
#include "Random.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

#include <chrono>
#include <random>

namespace {
std::mt19937 &Generator() {
    static std::mt19937 Engine{5489u};
    return Engine;
}

void AssertMainThread() {
    Q_ASSERT(!QCoreApplication::instance() ||
             QThread::currentThread() == QCoreApplication::instance()->thread());
}
} // namespace

void Randomize() {
    AssertMainThread();
    const auto Now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    const auto Wide = static_cast<std::uint64_t>(Now);
    // Both halves of the 64-bit count go in, so readings that differ only in the upper one still
    // seed differently.
    std::seed_seq Seed{std::uint32_t(Wide), std::uint32_t(Wide >> 32)};
    Generator().seed(Seed);
}

void RandSeed(std::uint32_t Seed) {
    AssertMainThread();
    Generator().seed(Seed);
}

int Random(int Range) {
    AssertMainThread();
    Q_ASSERT(Range >= 1);
    std::uniform_int_distribution<int> Draw(0, Range - 1);
    return Draw(Generator());
}
