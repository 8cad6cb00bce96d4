/*
 * Picks strings out of cursor source by line layout alone, without parsing C, and lends them as C
 * pointers.
 */
#include "CursorText.h"

#include <sstream>

std::vector<std::string> declaredStrings(const std::string& text)
{
    std::vector<std::string> strings;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("\t\t\"", 0) != 0)
            continue;
        const size_t last = line.rfind('"');
        // For two tabs and "ab", the last quote is at 5, so substr(3, 2) gives ab.
        strings.push_back(line.substr(3, last - 3));
    }
    return strings;
}

std::vector<const char*> pointersTo(const std::vector<std::string>& strings)
{
    std::vector<const char*> pointers;
    for (const std::string& s : strings)
        pointers.push_back(s.c_str());
    return pointers;
}
