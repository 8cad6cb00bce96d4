/*
 * Derives the paths, labels and test names of corpus cases; the "kind/file" label doubles as the
 * path below the corpus directory.
 */
#include "CorpusCases.h"

#include <cctype>
#include <cstring>

std::string corpusDirectory()
{
    return FLYTHROUGH_CORPUS_DIR;
}

std::string corpusPath(const CorpusCase& corpusCase)
{
    return corpusDirectory() + "/" + caseLabel(corpusCase);
}

std::string caseLabel(const CorpusCase& corpusCase)
{
    return std::string(corpusCase.kind) + "/" + corpusCase.file;
}

std::string caseTestName(const CorpusCase& corpusCase)
{
    // Compares the text, not the pointers; any other file name counts as Jpeg_.
    return asTestName(std::string(std::strcmp(corpusCase.file, corpusPng) == 0 ? "Png_" : "Jpeg_") +
                      corpusCase.kind);
}

std::string asTestName(const std::string& text)
{
    std::string name = text;
    // The cast keeps negative char values out of isalnum.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

void PrintTo(const CorpusCase& corpusCase, std::ostream* out)
{
    *out << caseLabel(corpusCase);
}
