// The strike-rate search against a plain read of the same results file.
//
// For N = 10^4, 10^5 and 10^6 records (or once, for a results file given as the argument) it times a
// plain sequential read of the whole file and the search with three chained criteria (TAB 1-5,
// track condition Good, seed S1-S3) with its tally, on a warm file, and prints both times and their
// ratio (search / read). The search maps the file, reads it once (a large file in parts at once) and
// keeps only the records that pass.
//
// Usage: tarvex_search_bench [FILE.TXD] [Google Benchmark options]
#include "BenchFiles.h"
#include "results/ResultsFile.h"
#include "results/StrikeRateSearch.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace tarvex;

namespace {

void plainRead(benchmark::State& state, const QString& path)
{
    std::vector<char> buffer(1 << 20);
    for (auto _ : state) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            state.SkipWithError("cannot open the file");
            return;
        }
        unsigned sum = 0;
        qint64 got = 0;
        while ((got = f.read(buffer.data(), static_cast<qint64>(buffer.size()))) > 0)
            for (qint64 i = 0; i < got; i += ResultRecord::Length)
                sum += static_cast<unsigned char>(buffer[static_cast<std::size_t>(i)]);
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}

void search(benchmark::State& state, const QString& path)
{
    const CriterionList& tab = criterionList(Criterion::Tab);
    const CriterionList& condition = criterionList(Criterion::Condition);
    const CriterionList& seed = criterionList(Criterion::Seed);
    std::size_t survivors = 0;
    for (auto _ : state) {
        ResultsFile file(path);
        if (!file.open()) {
            state.SkipWithError("cannot open the file");
            return;
        }
        ResultsState results;
        StrikeRateSearch s(results);
        s.add(tab, 1, tab.entries[0].text, tab.entries[0]);
        s.add(condition, 2, condition.entries[1].text, condition.entries[1]);
        s.add(seed, 7, seed.entries[6].text, seed.entries[6]);
        if (s.run(file))
            s.tallyInto(results.row(1));
        survivors = s.survivors().size();
        benchmark::DoNotOptimize(results.row(1).Firsts);
    }
    state.counters["survivors"] = static_cast<double>(survivors);
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}

// Keeps each run's time per iteration for the closing table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.iterations > 0)
                seconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    double time(const std::string& name) const
    {
        const auto it = seconds_.find(name);
        return it == seconds_.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, double> seconds_;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    const auto files = bench::resultsFiles(argc, argv, dir);
    for (const auto& [label, path] : files) {
        benchmark::RegisterBenchmark(("read/" + label).c_str(), plainRead, path)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("search/" + label).c_str(), search, path)->Unit(benchmark::kMillisecond);
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-24s %12s %12s %8s\n", "file", "read ms", "search ms", "ratio");
    for (const auto& [label, path] : files) {
        const double read = reporter.time("read/" + label);
        const double searched = reporter.time("search/" + label);
        std::printf("%-24s %12.3f %12.3f %8.2f\n", label.c_str(), read, searched, read > 0 ? searched / read : 0.0);
    }
    benchmark::Shutdown();
    return 0;
}
