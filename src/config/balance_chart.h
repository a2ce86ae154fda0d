#pragma once

#include <string>

#include "config/balance_table.h"

namespace korvanta {

// Draws the main curves of a balance table as an SVG line chart with a log-scale value axis,
// one colour a curve and a legend, for a designer to open in any browser.
class BalanceChart {
public:
    explicit BalanceChart(const BalanceTable& table) : m_Table(table) {}

    std::string ToSvg() const;

private:
    const BalanceTable& m_Table;
};

}  // namespace korvanta
