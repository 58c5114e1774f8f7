#pragma once
// The results files a benchmark times: the file given as the first argument, or plausible files of
// exactly 10^4, 10^5 and 10^6 records written into `dir`. Each comes with its label ("N=10000").
#include "fixtures/results/ResultsWriter.h"
#include "results/ResultRecord.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace tarvex::bench {

inline std::vector<std::pair<std::string, QString>> resultsFiles(int argc, char** argv, const QTemporaryDir& dir)
{
    std::vector<std::pair<std::string, QString>> files;
    if (argc > 1) {
        files.emplace_back(argv[1], QString::fromLocal8Bit(argv[1]));
        return files;
    }
    for (long long n : {10000LL, 100000LL, 1000000LL}) {
        std::fprintf(stderr, "writing %lld records...\n", n);
        const QString path = dir.filePath(QStringLiteral("BENCH%1.TXD").arg(n));
        fixtures::writePlausibleResultsFile(path, static_cast<int>(n / 6 + 1), 17u); // at least 6 runners a race
        QFile(path).resize(n * ResultRecord::Length);
        files.emplace_back("N=" + std::to_string(n), path);
    }
    return files;
}

} // namespace tarvex::bench
