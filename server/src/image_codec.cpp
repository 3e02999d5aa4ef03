/*
 * Reads and writes pictures for the server: PNG and JPEG are recognised by their leading bytes,
 * decoded to RGBA through libpng's simplified API and TurboJPEG, and PNG is written back from
 * RGBA. Both decoders read the header first and refuse empty or oversized pictures before
 * allocating pixels. The grid helpers check whether a size fits a 24-column square grid and crop a
 * picture to one.
 */
#include "image_codec.h"

#include <png.h>
#include <turbojpeg.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace questory::server {

bool hasPngSignature(const std::string &bytes)
{
    // The fixed 8-byte signature that starts every PNG file.
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size() >= 8 && std::memcmp(bytes.data(), signature, 8) == 0;
}

bool hasJpegSignature(const std::string &bytes)
{
    // A JPEG file starts with the FF D8 start-of-image marker, followed by FF, the first byte of
    // the next marker.
    return bytes.size() >= 3 && uint8_t(bytes[0]) == 0xFF && uint8_t(bytes[1]) == 0xD8 && uint8_t(bytes[2]) == 0xFF;
}

std::optional<RgbaImage> decodePng(const std::string &bytes)
{
    if (!hasPngSignature(bytes))
        return std::nullopt;
    png_image image;
    // libpng requires the structure to be zeroed and its version set before reading begins.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return std::nullopt;
    // Only the header has been read at this point; png_image_free releases what begin_read
    // allocated on this early return.
    if (image.width == 0 || image.height == 0 || int64_t(image.width) * image.height > maxImagePixels) {
        png_image_free(&image);
        return std::nullopt;
    }
    // Setting the format after the header is read asks libpng to convert any stored colour type to
    // 8-bit RGBA.
    image.format = PNG_FORMAT_RGBA;
    RgbaImage result;
    result.width = int(image.width);
    result.height = int(image.height);
    result.pixels.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, which matches the buffer sized by
    // PNG_IMAGE_SIZE.
    if (!png_image_finish_read(&image, nullptr, result.pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return result;
}

std::optional<RgbaImage> decodeJpeg(const std::string &bytes)
{
    if (!hasJpegSignature(bytes))
        return std::nullopt;
    // The handle is released by tjDestroy on every return path.
    std::unique_ptr<void, decltype(&tjDestroy)> handle(tjInitDecompress(), tjDestroy);
    if (!handle)
        return std::nullopt;
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    if (tjDecompressHeader3(handle.get(), data, static_cast<unsigned long>(bytes.size()), &width, &height, &subsampling,
                            &colorspace)
        != 0)
        return std::nullopt;
    if (width <= 0 || height <= 0 || int64_t(width) * height > maxImagePixels)
        return std::nullopt;
    RgbaImage result;
    result.width = width;
    result.height = height;
    result.pixels.resize(size_t(width) * size_t(height) * 4);
    // A pitch of 0 means rows of width * 4 bytes, the layout RgbaImage expects.
    if (tjDecompress2(handle.get(), data, static_cast<unsigned long>(bytes.size()), result.pixels.data(), width, 0,
                      height, TJPF_RGBA, 0)
        != 0)
        return std::nullopt;
    return result;
}

std::string encodePng(const RgbaImage &image)
{
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.width);
    png.height = png_uint_32(image.height);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // The first call with a null buffer only reports the needed size; the second call writes into
    // a buffer of that size. An empty string signals failure.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), 0, nullptr))
        return {};
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.pixels.data(), 0, nullptr))
        return {};
    out.resize(size);
    return out;
}

bool fitsDungeonGrid(int width, int height)
{
    if (width <= 0 || height <= 0)
        return false;
    // Example: 1024 × 1536 gives a cell of 42.667 px and 36 rows, and 36 × 42.667 = 1536, so it
    // fits; 1000 × 1010 gives 24 rows, which cover 1000 px, 10 px off, so it does not fit.
    const double cell = double(width) / 24.0;
    const double rows = std::round(double(height) / cell);
    return rows >= 1 && std::abs(rows * cell - double(height)) <= 0.01;
}

RgbaImage cropToDungeonGrid(const RgbaImage &image)
{
    // Example: 1030 × 1000 gives a width of 1008, a cell of 42 px, a height of 966 (23 cells), a
    // left offset of 11 and a top offset of 17.
    const int width = image.width - image.width % 24;
    const int cell = width / 24;
    // Pictures narrower than 24 px or shorter than one cell give an empty image with width 0,
    // which callers treat as failure.
    if (cell == 0 || image.height < cell)
        return {};
    const int height = image.height - image.height % cell;
    const int left = (image.width - width) / 2;
    const int top = (image.height - height) / 2;
    RgbaImage result;
    result.width = width;
    result.height = height;
    result.pixels.resize(size_t(width) * size_t(height) * 4);
    for (int y = 0; y < height; ++y) {
        // The source row stride is the full original width; only the centred width * 4 bytes of
        // each row are copied.
        const uint8_t *from = image.pixels.data() + (size_t(top + y) * size_t(image.width) + size_t(left)) * 4;
        std::memcpy(result.pixels.data() + size_t(y) * size_t(width) * 4, from, size_t(width) * 4);
    }
    return result;
}

} // namespace questory::server
