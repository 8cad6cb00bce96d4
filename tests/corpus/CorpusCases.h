#pragma once

#include <ostream>
#include <string>

// One file of the bad-input corpus that make-corpus writes at test time, and
// what the picture loaders must make of it.
struct CorpusCase {
    const char* kind;  // its folder in the corpus
    const char* file;  // one of the program's texture file names
    // True: a picture, the one ImageMagick reads from the same file. False:
    // no picture (missing, not a picture, or one no decoder should believe).
    bool decodes;
    // Per channel, against ImageMagick's reading.
    int tolerance;
};

inline constexpr const char* corpusJpeg = "concrete001.jpg";
inline constexpr const char* corpusPng = "window031_alpha.png";

// For pictures whose colours are converted after decoding: rounding may
// differ by one (the ink of a CMYK JPEG; the 5 and 6-bit channels of a
// 16-bit BMP on the compatibility layer). Both sides decode JPEG with the
// same libjpeg.
inline constexpr int roundingTolerance = 2;

// Every file of the corpus, the two of the "missing" kind included.
inline constexpr CorpusCase corpusCases[] = {
    // Pictures SDL_image decodes as they are.
    {"baseline", corpusJpeg, true, roundingTolerance},
    {"baseline", corpusPng, true, 0},
    {"grey", corpusJpeg, true, roundingTolerance},
    {"grey", corpusPng, true, 0},
    {"palette", corpusPng, true, 0},
    {"palette-transparent", corpusPng, true, 0},
    {"16-bit", corpusPng, true, 0},
    {"interlaced", corpusPng, true, 0},
    {"grey-alpha", corpusPng, true, 0},
    {"progressive", corpusJpeg, true, roundingTolerance},
    // Cut in the scan: libjpeg fills in the rest, the same for every reader.
    {"truncated", corpusJpeg, true, roundingTolerance},
    // Pictures SDL_image 1.2 hands over in surfaces that misdescribe them.
    {"cmyk", corpusJpeg, true, roundingTolerance},
    {"grey-transparent", corpusPng, true, 0},
    {"grey-transparent-16-bit", corpusPng, true, 0},
    // Another format under a JPEG name, as deep as the grey PNG above.
    {"bmp-16-bit", corpusJpeg, true, roundingTolerance},
    // No pictures.
    {"missing", corpusJpeg, false, 0},
    {"missing", corpusPng, false, 0},
    {"empty", corpusJpeg, false, 0},
    {"empty", corpusPng, false, 0},
    {"truncated", corpusPng, false, 0},
    {"garbage", corpusJpeg, false, 0},
    {"garbage", corpusPng, false, 0},
    {"broken-crc", corpusPng, false, 0},
    {"huge", corpusJpeg, false, 0},
    {"huge", corpusPng, false, 0},
    {"zero-width", corpusJpeg, false, 0},
    {"zero-width", corpusPng, false, 0},
    {"zero-height", corpusJpeg, false, 0},
    {"zero-height", corpusPng, false, 0},
};

// The corpus folder that the test fixture fills, and a case's file in it.
std::string corpusDirectory();
std::string corpusPath(const CorpusCase& corpusCase);

// "kind/file", and a GoogleTest name for the case ("Png_grey_alpha").
std::string caseLabel(const CorpusCase& corpusCase);
std::string caseTestName(const CorpusCase& corpusCase);
// `text` with every character GoogleTest refuses in a name made "_".
std::string asTestName(const std::string& text);
void PrintTo(const CorpusCase& corpusCase, std::ostream* out);
