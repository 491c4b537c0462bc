/*
 * Reads and writes picture files through OpenCV, converting between its blue-first channel order
 * and the red-first floats of `Picture`. Integer samples are scaled so that full white is 1 in
 * memory. The extension selects a row of the format table, which limits the depth and decides on
 * alpha when writing. Failures inside the codecs come back as empty results, which the two public
 * functions turn into exceptions.
 */
#include "host/PictureFile.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <opencv2/core/utils/logger.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace vorlane::host {
namespace {

struct Format {
    std::string_view extension;
    Depth least = Depth::bits8;
    Depth most = Depth::bits8;
    bool alpha = false;
};

/// Every other format gets three channels of 8 bits.
constexpr Format kFormats[] = {
    {".png", Depth::bits8, Depth::bits16, true},  {".tif", Depth::bits8, Depth::floats, true},
    {".tiff", Depth::bits8, Depth::floats, true}, {".exr", Depth::floats, Depth::floats, true},
    {".webp", Depth::bits8, Depth::bits8, true},  {".jp2", Depth::bits8, Depth::bits16, true},
    {".ppm", Depth::bits8, Depth::bits16},        {".pnm", Depth::bits8, Depth::bits16},
    {".pfm", Depth::floats, Depth::floats},       {".hdr", Depth::floats, Depth::floats},
};

Format format_of(const std::filesystem::path& path) {
    std::string extension = path.extension();
    for (char& letter : extension) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const auto* format = std::ranges::find(kFormats, extension, &Format::extension);
    // The fallback has an empty extension, by which `decode` recognises a format that is not in
    // the table.
    return format == std::end(kFormats) ? Format{} : *format;
}

int opencv_depth(Depth depth) { return depth == Depth::bits8 ? CV_8U : depth == Depth::bits16 ? CV_16U : CV_32F; }
// The sample value that stands for 1.0: reading divides by it and writing multiplies by it.
double white(Depth depth) { return depth == Depth::bits8 ? 255 : depth == Depth::bits16 ? 65535 : 1; }

void configure_opencv() {
    cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_SILENT);
    // OpenCV keeps its OpenEXR codec off unless this variable enables it, so it is set before any
    // decoding or encoding. The last argument leaves a value already in the environment alone.
    setenv("OPENCV_IO_ENABLE_OPENEXR", "1", 0);
}

/// Empty when the file cannot be read.
cv::Mat decode(const std::filesystem::path& path) try {
    cv::Mat image = cv::imread(path, cv::IMREAD_UNCHANGED);
    // That keeps alpha but ignores a photograph's orientation.
    if (format_of(path).extension.empty() && !image.empty() && image.channels() < 4) {
        // Formats outside the table are read again as three channels with the orientation applied;
        // the second flag keeps a depth above 8 bits.
        image = cv::imread(path, cv::IMREAD_COLOR | cv::IMREAD_ANYDEPTH);
    }
    return image;
} catch (const cv::Exception&) {
    return {};
}

/// Empty when OpenCV has no such format.
std::vector<uchar> encode(const std::filesystem::path& path, const cv::Mat& image) try {
    // Left to itself, OpenCV stores a float TIFF in a lossy form.
    const std::vector<int> lossless = {cv::IMWRITE_TIFF_COMPRESSION, 1};
    // The prefix covers both ".tif" and ".tiff".
    const bool float_tiff = image.depth() == CV_32F && format_of(path).extension.starts_with(".tif");
    std::vector<uchar> bytes;
    if (!cv::imencode(path.extension(), image, bytes, float_tiff ? lossless : std::vector<int>{})) return {};
    return bytes;
} catch (const cv::Exception&) {
    return {};
}

}  // namespace

PictureFile read_picture(const std::filesystem::path& path) {
    configure_opencv();
    cv::Mat image = decode(path);
    // Two channels are refused because the conversion below knows only one, three or four.
    if (image.empty() || image.channels() == 2) throw std::runtime_error("cannot read a picture from " + path.string());

    const Depth depth = image.depth() == CV_8U ? Depth::bits8 : image.depth() == CV_16U ? Depth::bits16 : Depth::floats;
    image.convertTo(image, CV_32F, 1 / white(depth));
    Picture picture(image.cols, image.rows);
    // This wraps the picture's own memory. Its size and type match what `cvtColor` produces, so
    // the result lands in the picture; with another type OpenCV would allocate a buffer of its own
    // and the picture would keep its fill.
    cv::Mat rgba(image.size(), CV_32FC4, picture.pixels.data());
    const int channels = image.channels();
    cv::cvtColor(image, rgba,
                 channels == 1   ? cv::COLOR_GRAY2RGBA
                 : channels == 3 ? cv::COLOR_BGR2RGBA
                                 : cv::COLOR_BGRA2RGBA);
    return {std::move(picture), depth};
}

void write_picture(const std::filesystem::path& path, const Picture& picture, Depth depth) {
    configure_opencv();
    const Format format = format_of(path);
    // The nearest depth that the format can hold is used: 8 bits asked of ".exr" become floats,
    // and floats asked of ".png" become 16 bits.
    depth = std::clamp(depth, format.least, format.most);
    // A fully opaque picture is written without an alpha channel even where the format has one.
    const bool alpha = format.alpha && std::ranges::any_of(picture.pixels, [](const Pixel& p) { return p[3] != 1; });

    // The cast is needed because `cv::Mat` takes a mutable pointer; the pixels are only read
    // through it.
    const cv::Mat rgba(picture.height, picture.width, CV_32FC4, const_cast<Pixel*>(picture.pixels.data()));
    cv::Mat image;
    cv::cvtColor(rgba, image, alpha ? cv::COLOR_RGBA2BGRA : cv::COLOR_RGBA2BGR);
    // A value beyond the range of an int would come out black.
    if (depth != Depth::floats) image.reshape(1).setTo(1, image.reshape(1) > 1);
    // Integer depths round and saturate: at 8 bits 1.0 becomes 255, and -0.2 gives -51, which is
    // stored as 0.
    image.convertTo(image, opencv_depth(depth), white(depth));
    const std::vector<uchar> bytes = encode(path, image);
    // Encoding is finished before the file is opened, so a format that fails leaves an existing
    // file as it was.
    if (bytes.empty()) throw std::runtime_error("cannot write a picture in the format of " + path.string());

    // The error is ignored because a bare file name has no parent to create; a folder that is
    // really absent shows up when the file fails to open.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Closing flushes the last bytes, so a failure to write them is seen by the test below.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace vorlane::host
