// The winning-range profile's pass over a track's results file: one read of every record, the like
// winners summed. Timed for N = 10^4, 10^5 and 10^6 records (or once, for a results file given as the
// argument) on a warm file.
//
// Usage: tarvex_profile_bench [FILE.TXD] [Google Benchmark options]
#include "analysis/WinningRange.h"
#include "BenchFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tarvex;

namespace {

void profile(benchmark::State& state, const QString& path)
{
    RaceState race;
    race.resultfile = path;
    race.thisrace.Prize = Currency::fromInt(50000);
    ResultsState results;
    for (auto _ : state) {
        const WinningRangeProfile p = buildWinningRangeProfile(race, results);
        benchmark::DoNotOptimize(p.AverageTab);
    }
    state.counters["winners"] = static_cast<double>(results.tally.empty() ? 0 : results.row(1).Firsts.wholePart());
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    const auto files = bench::resultsFiles(argc, argv, dir);
    for (const auto& [label, path] : files)
        benchmark::RegisterBenchmark(("profile/" + label).c_str(), profile, path)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
