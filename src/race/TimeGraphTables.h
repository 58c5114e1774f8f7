#pragma once
// The two time-graph tables of a race: 30 rows of 9 cells (the last five run figures of each runner
// and its averages) and 30 rows of 11 cells (the summary the data view shows). Rows and columns are
// counted from 1; each cell is a text; only rows 1 to rowCount are in use.
#include <QString>
#include <array>

namespace tarvex {

struct TimeGraphTables {
    static constexpr int MaxRows = 30;
    static constexpr int RowColumns = 9;
    static constexpr int SummaryColumns = 11;

    std::array<std::array<QString, RowColumns>, MaxRows> rows;          // timerows
    std::array<std::array<QString, SummaryColumns>, MaxRows> summary;   // timesummary
    int rowCount = 0;      // timerowcount
    double average = 0.0;  // timeaverage: the field time total as read or built

    QString& row(int r, int c) { return rows.at(static_cast<std::size_t>(r - 1)).at(static_cast<std::size_t>(c - 1)); }
    const QString& row(int r, int c) const { return rows.at(static_cast<std::size_t>(r - 1)).at(static_cast<std::size_t>(c - 1)); }
    QString& sum(int r, int c) { return summary.at(static_cast<std::size_t>(r - 1)).at(static_cast<std::size_t>(c - 1)); }
    const QString& sum(int r, int c) const { return summary.at(static_cast<std::size_t>(r - 1)).at(static_cast<std::size_t>(c - 1)); }

    void clear() { *this = TimeGraphTables(); }
};

} // namespace tarvex
