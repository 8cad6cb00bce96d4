#pragma once

#include <vector>

// The middle value of the samples (the mean of the two middle ones for an
// even count); 0 when there are none.
double median(std::vector<double> samples);
