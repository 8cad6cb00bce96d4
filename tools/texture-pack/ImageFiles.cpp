/*
 * Encodes pixel arrays as JPEG or PNG files through libjpeg and libpng. The two public functions
 * check their arguments, then hand writeFile a lambda that captures them; writeFile opens the
 * file, runs the lambda on it, closes it and removes the result if a step failed. Both libraries
 * report fatal errors by a long jump back into the encoder, which frees the library's state and
 * returns false, so writeFile still gets to close the file.
 */
#include "ImageFiles.h"

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <filesystem>

namespace {

// libjpeg's default error handler calls exit(); this one jumps back to the
// writer instead. The jump skips no C++ destructor: the functions that call
// setjmp hold only plain C data.
struct JpegError {
    // Must stay the first member: jumpOnJpegError casts libjpeg's pointer to this field back to
    // the whole JpegError.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void jumpOnJpegError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

bool encodeJpeg(std::FILE* file, int width, int height,
                const unsigned char* rgb, int quality)
{
    jpeg_compress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    // jpeg_std_error fills in the handlers, so the override has to follow it. The jump target is
    // set before jpeg_create_compress, which can itself report an error.
    error.manager.error_exit = jumpOnJpegError;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Picks its settings from in_color_space, so that is set first, and resets the quantisation
    // tables, so the quality comes after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const std::size_t stride = static_cast<std::size_t>(width) * 3;
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb + info.next_scanline * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

bool encodePng(std::FILE* file, int width, int height, int channels,
               const unsigned char* pixels)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr,
                                              nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    // libpng's default error handler jumps here. `info` may be null at this point, which
    // png_destroy_write_struct accepts.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width),
                 static_cast<png_uint_32>(height), 8,
                 channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const std::size_t stride = static_cast<std::size_t>(width) * channels;
    for (int y = 0; y < height; ++y)
        png_write_row(png, pixels + y * stride);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Runs one encoder on a new file and keeps the file only if the encoder and
// the final flush both succeeded. Only a regular file is removed: a path
// such as /dev/full must survive a failed write.
template <typename Encoder>
bool writeFile(const std::string& path, Encoder encode)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool encoded = encode(file);
    const bool flushed = std::ferror(file) == 0;
    // fclose writes out what is still buffered, so a full disk may show only here. It has its own
    // statement because a && chain would skip it after a failed encode and leak the file.
    const bool closed = std::fclose(file) == 0;
    if (encoded && flushed && closed)
        return true;
    std::error_code ignored;
    if (std::filesystem::is_regular_file(path, ignored))
        std::filesystem::remove(path, ignored);
    return false;
}

bool validSize(int width, int height)
{
    return width > 0 && height > 0;
}

}  // namespace

bool writeJpeg(const std::string& path, int width, int height,
               const unsigned char* rgb, int quality)
{
    // Checked before writeFile, whose "wb" open would empty an existing file.
    if (!validSize(width, height) || !rgb || quality < 1 || quality > 100)
        return false;
    return writeFile(path, [&](std::FILE* file) {
        return encodeJpeg(file, width, height, rgb, quality);
    });
}

bool writePng(const std::string& path, int width, int height, int channels,
              const unsigned char* pixels)
{
    if (!validSize(width, height) || !pixels || (channels != 3 && channels != 4))
        return false;
    return writeFile(path, [&](std::FILE* file) {
        return encodePng(file, width, height, channels, pixels);
    });
}
