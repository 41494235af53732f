// The start-up cost of the game's "MS Sans Serif": capturing the 11-pixel strike and building
// its regular and bold outlines.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QRawFont>

#include "BenchApp.h"
#include "platform/PixelOutlineFont.h"

namespace {

void BM_SansSerifOutlines(benchmark::State &state)
{
    App();
    QFile file(QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf"));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("fonts-wine is not installed");
        return;
    }
    const QRawFont strike(file.readAll(), 11, QFont::PreferFullHinting);
    for (auto _ : state) {
        const PixelStrike regular = CapturePixelStrike(strike);
        for (const bool bold : {false, true}) {
            const QByteArray font =
                BuildPixelOutlineFont(bold ? Emboldened(regular) : regular, 11, QStringLiteral("Bench"), bold);
            benchmark::DoNotOptimize(font.data());
        }
    }
}

} // namespace

BENCHMARK(BM_SansSerifOutlines)->Unit(benchmark::kMillisecond);
