/*
 * Selects the middle value by partly ordering its own copy, leaving the caller's samples
 * untouched.
 */
#include "Median.h"

#include <algorithm>

double median(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    const size_t middle = samples.size() / 2;
    std::nth_element(samples.begin(), samples.begin() + middle, samples.end());
    const double upper = samples[middle];
    if (samples.size() % 2 == 1)
        return upper;
    // Nothing before middle exceeds upper, so the largest there is the lower middle: 4, 1, 3, 2
    // gives (2 + 3) / 2 = 2.5.
    const double lower = *std::max_element(samples.begin(), samples.begin() + middle);
    return (lower + upper) / 2;
}
