/*
 * Turns the rows of a balance table into the text of one SVG image. A first pass over the plotted
 * values finds the range of powers of ten; the grid, the level labels and the curves are then
 * placed through the same two scale functions, so they line up. Columns are looked up by name in
 * BalanceTable::ValueColumns(), so their order there may change freely. A value that is missing or
 * not positive has no logarithm and is left out of both passes.
 */
#include "config/balance_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

namespace korvanta {

namespace {

constexpr double kWidth = 960.0;
constexpr double kHeight = 560.0;
constexpr double kLeft = 70.0;
constexpr double kRight = 190.0;
constexpr double kTop = 30.0;
constexpr double kBottom = 50.0;

struct Curve {
    const char* column;
    const char* colour;
};

// Each name must be spelled as in ValueColumns() and is also the legend text. The order here is
// the drawing order, later curves on top, and the order of the legend.
constexpr Curve kCurves[] = {
    {"enemy_hp", "#d62728"},      {"boss_hp", "#8c1c13"},        {"gold_per_kill", "#e6a800"},
    {"package_cost", "#2ca02c"},  {"big_gun_price", "#1f77b4"},  {"big_gun_damage", "#17becf"},
    {"gun1_dps", "#9467bd"},      {"offline_per_hour", "#7f7f7f"},
};

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// The name must exist: for an unknown one the result is the column count, one past the last value
// of a row.
int ColumnIndex(const char* name) {
    const std::vector<std::string>& columns = BalanceTable::ValueColumns();
    return static_cast<int>(std::find(columns.begin(), columns.end(), name) - columns.begin());
}

}  // namespace

std::string BalanceChart::ToSvg() const {
    const std::vector<BalanceTable::Row>& rows = m_Table.Rows();
    // Starting from 0 and 1 keeps the range at least one power of ten high, so y() never divides
    // by zero, even with no rows.
    double low = 0.0;
    double high = 1.0;
    for (const BalanceTable::Row& row : rows) {
        for (const Curve& curve : kCurves) {
            const auto& value = row.values[static_cast<std::size_t>(ColumnIndex(curve.column))];
            if (const auto log = value ? BalanceTable::Log10(*value) : std::nullopt) {
                // Rounding outwards to whole powers puts the bounds on grid values: 1500 has log
                // 3.18 and raises high to 4.
                low = std::min(low, std::floor(*log));
                high = std::max(high, std::ceil(*log));
            }
        }
    }
    const int first = rows.empty() ? 1 : rows.front().level;
    const int last = rows.empty() ? 1 : rows.back().level;
    const double plotWidth = kWidth - kLeft - kRight;
    const double plotHeight = kHeight - kTop - kBottom;
    // A single level sits at the left edge, which avoids dividing by zero.
    const auto x = [&](int level) {
        return kLeft + (last == first ? 0.0 : plotWidth * (level - first) / static_cast<double>(last - first));
    };
    // SVG's y grows downwards, so high maps to the top margin and low to the bottom of the plot.
    const auto y = [&](double log) { return kTop + plotHeight * (high - log) / (high - low); };

    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << kHeight
        << "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"12\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
        << "<text x=\"" << kLeft << "\" y=\"18\" font-size=\"14\">Korvanta balance, levels " << first << "-" << last
        << " (log scale)</text>\n";
    // Keeps the grid to 13 lines or fewer: a range of 0 to 30 gives ceil(2.5) = 3, so lines at 0,
    // 3, ... 30. Both low and step are whole, so the cast to int in the label loses nothing.
    const double step = std::max(1.0, std::ceil((high - low) / 12.0));
    for (double p = low; p <= high; p += step) {
        svg << "<line x1=\"" << kLeft << "\" x2=\"" << Number(kLeft + plotWidth) << "\" y1=\"" << Number(y(p))
            << "\" y2=\"" << Number(y(p)) << "\" stroke=\"#e4e4e4\"/>\n"
            << "<text x=\"" << kLeft - 6 << "\" y=\"" << Number(y(p) + 4) << "\" text-anchor=\"end\">1e"
            << static_cast<int>(p) << "</text>\n";
    }
    // Levels 1-100 give 99 / 10 = 9, so labels at 1, 10, ... 100. The last level gets a label only
    // when the step lands on it.
    const int levelStep = std::max(1, (last - first) / 10);
    for (int level = first; level <= last; level += levelStep) {
        svg << "<text x=\"" << Number(x(level)) << "\" y=\"" << Number(kTop + plotHeight + 18)
            << "\" text-anchor=\"middle\">" << level << "</text>\n";
    }
    svg << "<text x=\"" << Number(kLeft + plotWidth / 2) << "\" y=\"" << Number(kHeight - 10)
        << "\" text-anchor=\"middle\">level</text>\n";
    int legend = 0;
    for (const Curve& curve : kCurves) {
        const std::size_t column = static_cast<std::size_t>(ColumnIndex(curve.column));
        svg << "<polyline fill=\"none\" stroke-width=\"1.5\" stroke=\"" << curve.colour << "\" points=\"";
        for (const BalanceTable::Row& row : rows) {
            // A skipped value adds no point, so the line runs straight between its neighbours.
            if (const auto log = row.values[column] ? BalanceTable::Log10(*row.values[column]) : std::nullopt) {
                svg << Number(x(row.level)) << ',' << Number(y(*log)) << ' ';
            }
        }
        const double legendY = kTop + 16.0 * legend++;
        svg << "\"/>\n<line x1=\"" << Number(kWidth - kRight + 12) << "\" x2=\"" << Number(kWidth - kRight + 32)
            << "\" y1=\"" << Number(legendY) << "\" y2=\"" << Number(legendY) << "\" stroke=\"" << curve.colour
            << "\" stroke-width=\"3\"/>\n<text x=\"" << Number(kWidth - kRight + 38) << "\" y=\""
            << Number(legendY + 4) << "\">" << curve.column << "</text>\n";
    }
    svg << "</svg>\n";
    return svg.str();
}

}  // namespace korvanta
