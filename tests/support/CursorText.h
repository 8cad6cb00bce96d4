#pragma once

#include <string>
#include <vector>

// The strings that cursor source text declares, in order: the text between
// the first and the last double quote of every line that opens with two tabs
// and a quote. The comment lines and the braces are not strings.
std::vector<std::string> declaredStrings(const std::string& text);

// Pointers to the strings, for createCursorFromXpm; valid while `strings` is.
std::vector<const char*> pointersTo(const std::vector<std::string>& strings);
