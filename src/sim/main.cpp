/*
 * Runs one batch from the command line: the parsed options go to RunBatch, its result is condensed
 * into figures, and both feed the summary file, the HTML report and the terminal text. The exit
 * status is 2 for a bad command line, 1 when a game failed or an output could not be written, and
 * 0 otherwise.
 */
#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "platform/version.h"
#include "sim/batch.h"
#include "sim/batch_figures.h"
#include "sim/report_html.h"
#include "sim/sim_options.h"

int main(int argc, char** argv) {
  const sim::ParsedSimOptions parsed =
      sim::ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << "wavebound-sim: " << parsed.error << "\n" << sim::SimUsage();
    return 2;
  }
  const sim::SimOptions& options = parsed.options;
  if (options.help) {
    std::cout << sim::SimUsage();
    return 0;
  }
  if (options.version) {
    std::cout << "wavebound-sim " << platform::Version() << "\n";
    return 0;
  }
  const auto start = std::chrono::steady_clock::now();
  const sim::BatchResult batch = sim::RunBatch(options);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  const sim::BatchFigures figures = sim::Figures(batch);
  const std::string command = sim::CommandLine(options);
  int status = 0;
  // A failed game changes the exit status but does not stop the report on the rest.
  for (const std::string& failure : batch.failures) {
    std::cerr << "wavebound-sim: " << failure << "\n";
    status = 1;
  }
  const std::filesystem::path report = options.out / "report.html";
  // When the summary cannot be written, `||` skips the report too.
  if (!sim::WriteSummaryCsv(options.out / "summary.csv", figures) ||
      !sim::WriteReport(report, batch, figures, command)) {
    std::cerr << "wavebound-sim: could not write into " << options.out << "\n";
    status = 1;
  }
  std::cout << sim::TerminalSummary(figures, command) << "  report: " << report.string() << "\n";
  // Wall time goes to stderr, so the standard output of a batch is the same every run.
  std::cerr << "wavebound-sim: " << batch.games.size() << " games in " << took.count() << " s\n";
  return status;
}
