// edit-picture-header EDIT IN OUT [WIDTH HEIGHT]: writes OUT as a copy of
// the picture file IN with one header edit that ImageMagick will not make:
//
//   png-size WIDTH HEIGHT   the size in the IHDR chunk, with its CRC made to
//                           match, so that the decoder believes the size
//   png-idat-crc            the CRC of the first IDAT chunk broken
//   jpeg-size WIDTH HEIGHT  the size in the frame header (SOFn)
//
// Exits 0 when OUT is written, 1 when IN is not a file of the kind the edit
// needs, 2 on a usage error.

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

const unsigned char pngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

void putBigEndian(Bytes& bytes, size_t at, uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes[at + i] = static_cast<unsigned char>(value >> (8 * (width - 1 - i)));
}

uint32_t bigEndian(const Bytes& bytes, size_t at, int width)
{
    uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value = value << 8 | bytes[at + i];
    return value;
}

bool isPng(const Bytes& file)
{
    return file.size() >= 8 && std::memcmp(file.data(), pngSignature, 8) == 0;
}

// PNG chunks: a 4-byte length, a 4-byte type, the data, then a CRC-32 of
// type and data. The offset of the first chunk of `type`, if any.
std::optional<size_t> pngChunk(const Bytes& file, const char* type)
{
    size_t at = 8;
    while (at + 12 <= file.size()) {
        const size_t length = bigEndian(file, at, 4);
        if (std::memcmp(&file[at + 4], type, 4) == 0)
            return at;
        at += 12 + length;
    }
    return std::nullopt;
}

bool setPngSize(Bytes& file, uint32_t width, uint32_t height)
{
    // IHDR must come first and holds 13 bytes: width, height, then five
    // one-byte fields.
    if (!isPng(file) || pngChunk(file, "IHDR") != size_t(8) || bigEndian(file, 8, 4) != 13)
        return false;
    putBigEndian(file, 16, width, 4);
    putBigEndian(file, 20, height, 4);
    putBigEndian(file, 29, static_cast<uint32_t>(crc32(0, &file[12], 4 + 13)), 4);
    return true;
}

bool breakPngIdatCrc(Bytes& file)
{
    const std::optional<size_t> idat = isPng(file) ? pngChunk(file, "IDAT") : std::nullopt;
    if (!idat)
        return false;
    const size_t crcAt = *idat + 8 + bigEndian(file, *idat, 4);
    if (crcAt + 4 > file.size())
        return false;
    file[crcAt + 3] ^= 0x01;
    return true;
}

// JPEG markers after the start of image: 0xFF, the marker code, and for all
// but the standalone markers a 2-byte length that counts itself. A frame
// header (SOF0 to SOF15 except DHT C4, JPG C8 and DAC CC) holds the
// precision, then height and width, 2 bytes each.
bool setJpegSize(Bytes& file, uint32_t width, uint32_t height)
{
    if (file.size() < 4 || file[0] != 0xFF || file[1] != 0xD8 || width > 0xFFFF ||
        height > 0xFFFF)
        return false;
    size_t at = 2;
    while (at + 4 <= file.size() && file[at] == 0xFF) {
        const unsigned char code = file[at + 1];
        if (code == 0xFF) {  // fill byte before a marker
            ++at;
            continue;
        }
        if (code == 0xDA || code == 0xD9)  // the scan or the end: no frame header
            return false;
        const size_t length = bigEndian(file, at + 2, 2);
        const bool frameHeader = code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 &&
                                 code != 0xCC;
        if (frameHeader && at + 9 <= file.size()) {
            putBigEndian(file, at + 5, height, 2);
            putBigEndian(file, at + 7, width, 2);
            return true;
        }
        at += 2 + length;
    }
    return false;
}

std::optional<uint32_t> dimension(const char* text)
{
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 10);
    if (*text == '\0' || *end != '\0' || value > 0xFFFFFFFFul)
        return std::nullopt;
    return static_cast<uint32_t>(value);
}

int usage()
{
    std::fprintf(stderr, "usage: edit-picture-header png-size|jpeg-size IN OUT WIDTH HEIGHT\n"
                         "       edit-picture-header png-idat-crc IN OUT\n");
    return 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 4 && argc != 6)
        return usage();
    const std::string edit = argv[1];
    const bool sized = edit == "png-size" || edit == "jpeg-size";
    if (sized != (argc == 6) || (!sized && edit != "png-idat-crc"))
        return usage();
    const std::optional<uint32_t> width = sized ? dimension(argv[4]) : 0u;
    const std::optional<uint32_t> height = sized ? dimension(argv[5]) : 0u;
    if (!width || !height)
        return usage();

    std::ifstream in(argv[2], std::ios::binary);
    Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const bool edited = in && (edit == "png-size"    ? setPngSize(file, *width, *height)
                               : edit == "jpeg-size" ? setJpegSize(file, *width, *height)
                                                     : breakPngIdatCrc(file));
    if (!edited) {
        std::fprintf(stderr, "edit-picture-header: %s: no header to edit for %s\n", argv[2],
                     argv[1]);
        return 1;
    }
    std::ofstream out(argv[3], std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    if (!out.flush()) {
        std::fprintf(stderr, "edit-picture-header: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
