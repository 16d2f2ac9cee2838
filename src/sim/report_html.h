#pragma once

#include <filesystem>
#include <string>

#include "sim/batch.h"
#include "sim/batch_figures.h"

namespace sim {

// The ids of the report's plots, in page order: wave reached per seed, time per wave,
// hero damage per second against enemy effective hit points, hit points lost per wave,
// loot quality by wave, gold over time, casts per spell.
inline constexpr const char* kPlotIds[] = {"wave-reached", "time-per-wave", "dps-vs-ehp", "hp-lost",
                                           "loot-quality", "gold",          "casts"};

// The balance report of a batch as one self-contained XHTML page: the summary table and
// one <figure> with an inline <svg> per plot, no script and nothing fetched.
std::string ReportHtml(const BatchResult& batch, const BatchFigures& figures,
                       const std::string& command);

// Writes ReportHtml to `file`; false when it could not be written.
bool WriteReport(const std::filesystem::path& file, const BatchResult& batch,
                 const BatchFigures& figures, const std::string& command);

}  // namespace sim
