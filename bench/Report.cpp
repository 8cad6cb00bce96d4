#include "Report.h"

#include <cmath>
#include <cstdio>

// Each line is flushed at once: a run lasts minutes and its reader watches
// it, often through a pipe.

namespace {

// Counts and sizes in KiB read best whole; times and ratios need their
// thousandths.
std::string formatValue(double value)
{
    const bool whole = std::fabs(value) >= 1000 || value == std::floor(value);
    char text[32];
    std::snprintf(text, sizeof text, whole ? "%.0f" : "%.3f", value);
    return text;
}

std::string withUnit(double value, const std::string& unit)
{
    return unit.empty() ? formatValue(value) : formatValue(value) + " " + unit;
}

// The label, then the value right-aligned in a column of its own, then the
// unit and whatever follows it.
void printLine(const std::string& label, double value, const std::string& rest)
{
    std::printf("  %-48s %10s %s\n", (label + ":").c_str(), formatValue(value).c_str(),
                rest.c_str());
    std::fflush(stdout);
}

}  // namespace

void printHeading(const std::string& title)
{
    std::printf("\n%s\n", title.c_str());
    std::fflush(stdout);
}

void printFigure(const std::string& label, double value, const std::string& unit)
{
    printLine(label, value, unit);
}

void printTarget(const std::string& label, double value, const std::string& unit,
                 bool atMost, double bound)
{
    const bool met = atMost ? value <= bound : value >= bound;
    printLine(label, value,
              unit + "   (target " + (atMost ? "<= " : ">= ") + withUnit(bound, unit) + ": " +
                  (met ? "met" : "MISSED") + ")");
}
