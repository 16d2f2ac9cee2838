/*
 * Builds the balance report from a batch's wave rows and from the figures already computed over
 * its games. The per-wave curves share one path: a function picks a value from a row, ByWave
 * gathers the values into a spread for each wave, LinesOf splits the spreads into curves, and an
 * SvgChart draws them. The histogram, loot and gold plots count or draw directly, and the casts
 * plot reads the figures. Figure wraps each chart, ReportHtml joins them into a page and
 * WriteReport saves it.
 */
#include "sim/report_html.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>

#include "items/ui_item_quality_color.h"
#include "sim/svg_chart.h"

namespace sim {
namespace {

// The band shares the median's colour, so a median line and its p10-p90 band read as one series.
constexpr const char* kMedian = "#f2b134";
constexpr const char* kBandColor = "#f2b134";
constexpr const char* kBoss = "#e5484d";
constexpr const char* kSecond = "#4cc2ff";

using RowValue = std::function<std::optional<double>(const WaveRow&)>;

// The spread of a value over every game's rows, by wave number.
std::map<int, Spread> ByWave(const BatchResult& batch, const RowValue& value) {
  std::map<int, std::vector<double>> values;
  for (const GameResult& game : batch.games) {
    for (const WaveRow& row : game.rows) {
      // A row without a value is skipped, not counted as zero. A wave for which no row has a value
      // gets no entry at all, so curves join its neighbours directly.
      if (const std::optional<double> v = value(row)) values[row.wave].push_back(*v);
    }
  }
  std::map<int, Spread> spreads;
  for (auto& [wave, list] : values) spreads[wave] = SpreadOf(std::move(list));
  return spreads;
}

// A field of the waves whose enemy was killed; of boss or of regular waves only when
// `boss` says which.
RowValue Killed(double WaveRow::*field, std::optional<bool> boss = std::nullopt) {
  return [field, boss](const WaveRow& r) -> std::optional<double> {
    // The row's own flag is compared only when `boss` holds a value; an empty `boss` lets both
    // kinds of wave through.
    if (r.deaths > 0 || (boss && r.boss != *boss)) return std::nullopt;
    return r.*field;
  };
}

// Three curves of equal length, point i of each belonging to the same wave. Band and the boss
// whiskers in TimePerWave rely on this.
struct Lines {
  std::vector<Point> p10, median, p90;
};

Lines LinesOf(const std::map<int, Spread>& spreads) {
  Lines lines;
  for (const auto& [wave, s] : spreads) {
    lines.p10.push_back({double(wave), s.p10});
    lines.median.push_back({double(wave), s.median});
    lines.p90.push_back({double(wave), s.p90});
  }
  return lines;
}

// The largest value of one field of the spreads, never below 0, and 0 for an empty map. Callers
// that need a non-empty axis put their own floor of 1 on it.
double Highest(const std::map<int, Spread>& spreads, double Spread::*field) {
  double top = 0;
  for (const auto& [wave, s] : spreads) top = std::max(top, s.*field);
  return top;
}

// The right end of the wave axes, over killed and lost waves alike; 1 when there are no rows.
int LastWave(const BatchResult& batch) {
  int last = 1;
  for (const GameResult& game : batch.games) {
    for (const WaveRow& row : game.rows) last = std::max(last, row.wave);
  }
  return last;
}

// A bin width of 1, 2 or 5 times a power of ten that gives about `bins` bins.
int BinWidth(int range, int bins) {
  // The integer division gives the index of the last bin, so the test allows at most `bins` bins
  // counted from 0. For a range of 137 and 25 bins, widths 1, 2 and 5 give 137, 68 and 27, which
  // are too many; width 10 gives 13, so there are 14 bins.
  for (int width = 1;; width *= 10) {
    for (int factor : {1, 2, 5}) {
      if (range / (width * factor) < bins) return width * factor;
    }
  }
}

// Title and note are plain text and get escaped here. The id goes into its attribute as it is, so
// it must need no escaping, and the chart is already markup.
std::string Figure(const char* id, const std::string& title, const std::string& note,
                   const SvgChart& chart) {
  return "<figure id=\"" + std::string(id) + "\">\n<figcaption>" + XmlEscape(title) +
         "</figcaption>\n" + chart.Svg() + "\n<p class=\"note\">" + XmlEscape(note) +
         "</p>\n</figure>\n";
}

std::string WaveReached(const BatchFigures& figures) {
  int top = 1;
  for (const GameSummary& g : figures.games) top = std::max(top, g.highestWave);
  const int width = BinWidth(top, 25);
  std::map<int, int> all, first;
  for (const GameSummary& g : figures.games) {
    ++all[g.highestWave / width];
    ++first[g.firstLifeHighest / width];
  }
  // Starting at 1 keeps the height of the axis above zero for a batch without games.
  int most = 1;
  for (const auto& [bin, count] : all) most = std::max(most, count);
  for (const auto& [bin, count] : first) most = std::max(most, count);
  // The upper edge of the last bin: a top wave of 137 in bins of 10 ends the axis at 140.
  const double end = (top / width + 1) * width;
  SvgChart chart({0, end, "highest wave cleared"}, {0, most * 1.1, "seeds"});
  // The two bars of a bin stand side by side, first life in the left half and all lives in the
  // right. With a width of 10, bin 13 has bars from 130 to 134.8 and from 135 to 139.8.
  for (const auto& [bin, count] : first) {
    chart.Box(bin * width, 0, bin * width + width * 0.48, count, kSecond);
  }
  for (const auto& [bin, count] : all) {
    chart.Box(bin * width + width * 0.5, 0, bin * width + width * 0.98, count, kMedian);
  }
  chart.Legend("first life", kSecond);
  chart.Legend("all lives", kMedian);
  return Figure("wave-reached", "Wave reached per seed",
                "Bars of " + std::to_string(width) + " waves; each seed counts once per colour.",
                chart);
}

std::string TimePerWave(const BatchResult& batch) {
  const auto regular = ByWave(batch, Killed(&WaveRow::fightSeconds, false));
  const auto bosses = ByWave(batch, Killed(&WaveRow::fightSeconds, true));
  const double top = std::max({Highest(regular, &Spread::p90), Highest(bosses, &Spread::p90), 1.0});
  SvgChart chart({1, double(LastWave(batch)), "wave"}, {0, top * 1.05, "seconds of game time"});
  const Lines lines = LinesOf(regular);
  // The band goes in before the line because later marks are painted over earlier ones.
  chart.Band(lines.p10, lines.p90, kBandColor);
  chart.Line(lines.median, kMedian);
  const Lines boss = LinesOf(bosses);
  // Boss waves are drawn singly, not joined into a curve: two points with the same wave make a
  // vertical whisker from p10 to p90, and a dot marks the median.
  for (std::size_t i = 0; i < boss.median.size(); ++i) {
    chart.Line({boss.p10[i], boss.p90[i]}, kBoss, 2);
  }
  chart.Dots(boss.median, kBoss, 4);
  chart.Legend("regular waves: median, p10-p90", kMedian);
  chart.Legend("boss waves: median, p10-p90", kBoss);
  return Figure("time-per-wave", "Time per wave",
                "From the enemy reaching its fight position to its death; waves the hero died "
                "in are left out.",
                chart);
}

std::string DpsVersusEhp(const BatchResult& batch) {
  const auto dps = ByWave(batch, Killed(&WaveRow::heroDps));
  // Spreads leave out the enemies immune to auto-attacks (infinite effective hit points).
  const auto ehp = ByWave(batch, Killed(&WaveRow::enemyEhp));
  // Stands for "no positive median yet". Medians of zero are passed over, since the logarithmic
  // axis needs a positive lower bound.
  double low = 1e300;
  for (const auto* spreads : {&dps, &ehp}) {
    for (const auto& [wave, s] : *spreads) {
      if (s.median > 0) low = std::min(low, s.median);
    }
  }
  const double high = std::max({Highest(dps, &Spread::median), Highest(ehp, &Spread::median), 1.0});
  // Gives the axis at least a factor of ten, and replaces the starting value when no median was
  // positive. The bounds then widen to whole powers of ten: medians from 40 to 25000 give an axis
  // from 10 to 100000.
  low = std::min(low, high / 10);
  SvgChart chart({1, double(LastWave(batch)), "wave"}, {std::pow(10, std::floor(std::log10(low))),
                                                        std::pow(10, std::ceil(std::log10(high))),
                                                        "per second / hit points (log)", true});
  chart.Line(LinesOf(dps).median, kSecond);
  chart.Line(LinesOf(ehp).median, kMedian);
  chart.Legend("hero damage per second (median)", kSecond);
  chart.Legend("enemy effective hit points (median)", kMedian);
  return Figure("dps-vs-ehp", "Hero damage per second against enemy effective hit points",
                "Their ratio is the seconds a kill takes. Effective hit points count armour and "
                "block against the hero's average auto-attack.",
                chart);
}

std::string HpLost(const BatchResult& batch) {
  const auto lost = ByWave(batch, [](const WaveRow& r) -> std::optional<double> {
    // A row without maximum hit points has no percentage; this also avoids a division by zero.
    // Rows with deaths stay in, unlike in the plots that use Killed. Going from 500 to 650 of 1000
    // hit points counts as -15.
    if (r.maxHp <= 0) return std::nullopt;
    return (r.hpStart - r.hpEnd) / r.maxHp * 100;
  });
  // Zero stays on the axis even when each p10 is positive, and the axis reaches lower only when
  // heroes gained hit points.
  double low = 0;
  for (const auto& [wave, s] : lost) low = std::min(low, s.p10);
  const double top = std::max(Highest(lost, &Spread::p90), 1.0);
  SvgChart chart({1, double(LastWave(batch)), "wave"},
                 {low, top * 1.05, "% of the hero's maximum hit points"});
  const Lines lines = LinesOf(lost);
  chart.Band(lines.p10, lines.p90, kBandColor);
  chart.Line(lines.median, kMedian);
  chart.Legend("median, p10-p90", kMedian);
  return Figure("hp-lost", "Hit points lost per wave",
                "Hit points at the start of a wave less those at its end; below zero the hero "
                "healed more than it lost; 100 or more is a death.",
                chart);
}

std::string LootQuality(const BatchResult& batch) {
  const int last = LastWave(batch);
  const int width = BinWidth(last, 20);
  std::map<int, std::map<int, int>> bins;
  for (const GameResult& game : batch.games) {
    for (const WaveRow& row : game.rows) {
      // A negative index marks a row that has no quality to count.
      if (const int q = QualityIndex(row.dropQuality); q >= 0) ++bins[row.wave / width][q];
    }
  }
  // The axis must fit the tallest whole stack, so the counts of a bin are summed before the
  // maximum is taken.
  int most = 1;
  for (const auto& [bin, counts] : bins) {
    int sum = 0;
    for (const auto& [q, count] : counts) sum += count;
    most = std::max(most, sum);
  }
  SvgChart chart({0, double((last / width + 1) * width), "wave"}, {0, most * 1.1, "item drops"});
  for (const auto& [bin, counts] : bins) {
    // Each box starts where the one before it ended. The inner map is ordered by quality index, so
    // the lowest quality lies at the bottom of a stack.
    int base = 0;
    for (const auto& [q, count] : counts) {
      const std::string color =
          "#" +
          items::UIItemQualityColor::GetHexColor(static_cast<items::UIItemQuality>(q)).substr(0, 6);
      chart.Box(bin * width + width * 0.08, base, bin * width + width * 0.92, base + count, color);
      base += count;
    }
  }
  // The legend names all six qualities, whether or not they dropped, so its entries stay the same
  // from one batch to the next. The order of the names must match the index values 0 to 5.
  for (int q = 0; q <= 5; ++q) {
    const auto quality = static_cast<items::UIItemQuality>(q);
    chart.Legend(
        std::vector<std::string>{"Poor", "Common", "Uncommon", "Rare", "Epic", "Legendary"}[q],
        "#" + items::UIItemQualityColor::GetHexColor(quality).substr(0, 6));
  }
  return Figure(
      "loot-quality", "Loot quality by wave",
      "Item drops of all seeds in bars of " + std::to_string(width) + " waves, stacked by quality.",
      chart);
}

std::string GoldOverTime(const BatchResult& batch) {
  double end = 1;
  double most = 1;
  for (const GameResult& game : batch.games) {
    for (const WaveRow& row : game.rows) {
      end = std::max(end, row.gameTime / 60);
      most = std::max(most, row.gold);
    }
  }
  SvgChart chart({0, end, "minutes of game time"}, {0, most * 1.05, "gold (copper units)"});
  for (const GameResult& game : batch.games) {
    std::vector<Point> points;
    for (const WaveRow& row : game.rows) points.push_back({row.gameTime / 60, row.gold});
    // Thin, half-transparent lines let the games show through each other, and the colour is denser
    // where many of them run close together. A game without rows draws nothing.
    chart.Line(points, kMedian, 1.2, 0.45);
  }
  chart.Legend("one line per seed", kMedian);
  return Figure("gold", "Gold over time",
                "The hero's gold at the end of each wave: it rises with sales and drops with "
                "rank-ups.",
                chart);
}

std::string CastsPerSpell(const BatchFigures& figures) {
  std::vector<std::pair<std::string, Spread>> spells(figures.castsPerGame.begin(),
                                                     figures.castsPerGame.end());
  // Most-cast spells come first; spells with equal medians keep the order they have in the
  // figures, so the plot is stable between runs.
  std::stable_sort(spells.begin(), spells.end(),
                   [](const auto& a, const auto& b) { return a.second.median > b.second.median; });
  double most = 1;
  std::vector<std::pair<double, std::string>> names;
  for (std::size_t i = 0; i < spells.size(); ++i) {
    most = std::max(most, spells[i].second.p90);
    // The label sits in the middle of its row: spell 0 at 0.5, spell 1 at 1.5. Y grows upwards, so
    // the spell with the highest median is at the bottom.
    names.emplace_back(double(i) + 0.5, spells[i].first);
  }
  // At least one row, so that the axis has a length even when no spell was cast. The ticks set
  // next replace the numeric ones and must be in place before the chart takes its copy of the
  // axis.
  Axis y(0, std::max<double>(1, spells.size()), "");
  y.ticks = names;
  // The chart grows by 26 pixels per spell: 10 spells make it 320 high, while 3 would give 138 and
  // get the minimum of 160.
  SvgChart chart({0, most * 1.05, "casts per game"}, y, 760,
                 std::max(160, 60 + 26 * static_cast<int>(spells.size())));
  for (std::size_t i = 0; i < spells.size(); ++i) {
    const Spread& s = spells[i].second;
    const double row = static_cast<double>(i);
    chart.Box(0, row + 0.2, s.median, row + 0.8, kMedian);
    chart.Line({{s.p10, row + 0.5}, {s.p90, row + 0.5}}, kSecond, 2);
  }
  chart.Legend("median", kMedian);
  chart.Legend("p10-p90", kSecond);
  return Figure("casts", "Casts per spell",
                "Casts per game of each spell the player cast; a game without the spell counts "
                "0.",
                chart);
}

}  // namespace

std::string ReportHtml(const BatchResult& batch, const BatchFigures& figures,
                       const std::string& command) {
  std::string page =
      "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\">\n<head>\n"
      "<meta charset=\"utf-8\"/>\n<title>Wavebound balance report</title>\n<style>\n"
      "body{background:#16181d;color:#e6e8ec;font-family:'DejaVu Sans',sans-serif;"
      "margin:24px auto;max-width:820px}\n"
      "h1{font-size:22px}figure{margin:28px 0;padding:12px;background:#1f2229;"
      "border-radius:8px}\n"
      "figcaption{font-size:16px;font-weight:bold;margin-bottom:6px}\n"
      "pre{background:#1f2229;padding:12px;border-radius:8px;overflow-x:auto;font-size:12px}\n"
      ".note{color:#9aa0ab;font-size:12px;margin:4px 0 0}\n"
      "</style>\n</head>\n<body>\n<h1>Wavebound balance report</h1>\n";
  // The page is XHTML, where a stray `<` or `&` breaks the whole document, so the summary and the
  // failure texts are escaped.
  page += "<pre>" + XmlEscape(TerminalSummary(figures, command)) + "</pre>\n";
  for (const std::string& failure : batch.failures) {
    page += "<p class=\"note\">" + XmlEscape(failure) + "</p>\n";
  }
  // The order of the figures here must stay that of kPlotIds.
  page += WaveReached(figures) + TimePerWave(batch) + DpsVersusEhp(batch) + HpLost(batch) +
          LootQuality(batch) + GoldOverTime(batch) + CastsPerSpell(figures);
  return page + "</body>\n</html>\n";
}

bool WriteReport(const std::filesystem::path& file, const BatchResult& batch,
                 const BatchFigures& figures, const std::string& command) {
  // Binary mode keeps the line ends as written on any platform.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << ReportHtml(batch, figures, command);
  // Closing flushes the buffer, so a write that fails this late still shows in the stream state
  // returned below.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace sim
