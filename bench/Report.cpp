#include "Report.h"

#include <cstdio>

// Each line is flushed at once: a run lasts about a minute and its reader
// watches it, often through a pipe.

void printHeading(const std::string& title)
{
    std::printf("\n%s\n", title.c_str());
    std::fflush(stdout);
}

void printFigure(const std::string& label, double value, const std::string& unit)
{
    std::printf("  %-48s %10.3f %s\n", (label + ":").c_str(), value, unit.c_str());
    std::fflush(stdout);
}

void printTarget(const std::string& label, double value, const std::string& unit,
                 bool atMost, double bound)
{
    const bool met = atMost ? value <= bound : value >= bound;
    std::printf("  %-48s %10.3f %-4s (target %s %.3f %s: %s)\n", (label + ":").c_str(), value,
                unit.c_str(), atMost ? "<=" : ">=", bound, unit.c_str(), met ? "met" : "MISSED");
    std::fflush(stdout);
}
