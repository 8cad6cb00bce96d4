// The corpus that make-corpus wrote agrees with the table of cases that the
// other corpus tests go by: the same files, and ImageMagick finds a picture
// in exactly those that the table says decode.

#include "CorpusCases.h"
#include "PictureFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(Corpus, HoldsExactlyTheFilesOfTheTable)
{
    std::set<std::string> written;
    for (const auto& entry : fs::recursive_directory_iterator(corpusDirectory()))
        if (!entry.is_directory())
            written.insert(fs::relative(entry.path(), corpusDirectory()).string());
    std::set<std::string> listed;
    for (const CorpusCase& c : corpusCases)
        if (std::string(c.kind) != "missing")
            listed.insert(caseLabel(c));

    EXPECT_EQ(written, listed);
}

class CorpusFile : public ::testing::TestWithParam<CorpusCase> {};

TEST_P(CorpusFile, IsAPictureToImageMagickExactlyWhenTheTableSaysItDecodes)
{
    EXPECT_EQ(readPictureFile(corpusPath(GetParam())).width > 0, GetParam().decodes);
}

INSTANTIATE_TEST_SUITE_P(Cases, CorpusFile, ::testing::ValuesIn(corpusCases),
                         [](const auto& info) { return caseTestName(info.param); });

}  // namespace
