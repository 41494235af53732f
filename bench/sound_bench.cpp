// The cost of a sound request on the interface thread: the file's check, the voice swapped on
// the real output (SDL's dummy driver, so that its audio thread runs without a sound server)
// and the output's thread woken.
#include <benchmark/benchmark.h>

#include "BenchApp.h"
#include "platform/Sound.h"
#include "platform/SoundOutput.h"

namespace {

void BM_PlayRequest(benchmark::State &state)
{
    App();
    SoundOutputOptions options;
    options.driver = "dummy";
    SoundPlayer player(std::make_unique<SoundOutput>(options));
    player.Preload({QStringLiteral("steps"), QStringLiteral("oh")});
    bool steps = false;
    for (auto _ : state) {
        // Each request cuts off the one before, as a walk's steps and the man's calls do.
        steps = !steps;
        benchmark::DoNotOptimize(player.Play(steps ? QStringLiteral("steps") : QStringLiteral("oh")));
    }
}
BENCHMARK(BM_PlayRequest)->Unit(benchmark::kMicrosecond);

} // namespace
