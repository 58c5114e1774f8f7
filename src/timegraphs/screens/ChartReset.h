#pragma once
// Empties a chart before it is drawn again: its series are deleted, and so are its axes, which the
// chart hands back to the caller when they are removed.
class QChart;

namespace tarvex {

void clearChart(QChart* chart);

} // namespace tarvex
