#pragma once

#include <string>

// The benchmarks' output: plain lines on standard output, figures only.
// Nothing here decides an exit status; a missed target is printed, not
// raised.

void printHeading(const std::string& title);

// "  label: value unit"
void printFigure(const std::string& label, double value, const std::string& unit);

// "  label: value unit   (target <= bound unit: met)". `atMost` says which
// side of the bound meets the target.
void printTarget(const std::string& label, double value, const std::string& unit,
                 bool atMost, double bound);
