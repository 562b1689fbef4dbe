#include "ui/jpeg_image.h"

#include "tests/support/test_files.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSet>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <jpeglib.h>

namespace lintara::ui {
namespace {

QByteArray readPicture(const std::string &name)
{
    const std::string bytes = testtext::fileContents(std::string(LINTARA_PICTURES_DIR) + "/" + name);
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

struct Segment {
    int marker;         // the byte after 0xFF
    QByteArray payload; // without the length field
};

// The marker segments of a JPEG file in order, stepping over the entropy-coded data after each SOS
// (where 0xFF 0x00 is a stuffed byte and 0xFF 0xD0..0xD7 are restart markers). Empty if the file
// does not start with SOI or a segment runs past the end.
std::vector<Segment> segments(const QByteArray &file)
{
    const auto byte = [&](qsizetype i) { return int(static_cast<unsigned char>(file[i])); };
    std::vector<Segment> found;
    if (file.size() < 2 || byte(0) != 0xFF || byte(1) != 0xD8) return {};
    qsizetype at = 2;
    while (at + 1 < file.size()) {
        if (byte(at) != 0xFF) return {};
        const int marker = byte(at + 1);
        if (marker == 0xD9) {
            found.push_back({marker, {}});
            break;
        }
        if (at + 3 >= file.size()) return {};
        const qsizetype length = byte(at + 2) << 8 | byte(at + 3);
        if (length < 2 || at + 2 + length > file.size()) return {};
        found.push_back({marker, file.mid(at + 4, length - 2)});
        at += 2 + length;
        if (marker == 0xDA) {
            const auto inScanData = [&](qsizetype i) {
                return byte(i) != 0xFF || byte(i + 1) == 0x00 || (byte(i + 1) >= 0xD0 && byte(i + 1) <= 0xD7);
            };
            while (at + 1 < file.size() && inScanData(at))
                ++at;
        }
    }
    return found;
}

TEST(Pictures, DecodeToDrawingsOfTheirSize)
{
    const struct {
        const char *file;
        int width, height;
    } pictures[] = {{"main_window.jpg", 172, 121}, {"about.jpg", 160, 160}};
    for (const auto &p : pictures) {
        const QImage image = decodeJpeg(readPicture(p.file));
        ASSERT_FALSE(image.isNull()) << p.file;
        EXPECT_EQ(image.size(), QSize(p.width, p.height)) << p.file;
        // a drawing has many colours; a grey fill or a decoder mixing up channels in one colour would not
        QSet<QRgb> colours;
        int greyish = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                colours.insert(c.rgb());
                if (qAbs(c.red() - c.green()) < 8 && qAbs(c.green() - c.blue()) < 8) ++greyish;
            }
        }
        EXPECT_GT(colours.size(), 500) << p.file;
        EXPECT_LT(greyish, image.width() * image.height() / 2) << p.file;
    }
}

// Every decoder reads baseline JFIF with 4:2:0 sampling in one scan; the main window's layout holds
// exactly 8,000 bytes of picture.
TEST(Pictures, AreSingleScanBaselineJfifWithLumaSampledTwiceChroma)
{
    const struct {
        const char *file;
        qsizetype size; // 0: any
    } pictures[] = {{"main_window.jpg", 8000}, {"about.jpg", 0}};
    for (const auto &p : pictures) {
        SCOPED_TRACE(p.file);
        const QByteArray file = readPicture(p.file);
        if (p.size != 0) {
            EXPECT_EQ(file.size(), p.size);
        }
        const std::vector<Segment> found = segments(file);
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found.front().marker, 0xE0);
        EXPECT_TRUE(found.front().payload.startsWith(QByteArray("JFIF", 5)));
        EXPECT_EQ(found.back().marker, 0xD9);

        int frames = 0, scans = 0;
        for (const Segment &s : found) {
            const bool startOfFrame = s.marker >= 0xC0 && s.marker <= 0xCF && s.marker != 0xC4 &&
                                      s.marker != 0xC8 && s.marker != 0xCC;
            if (startOfFrame) {
                ++frames;
                EXPECT_EQ(s.marker, 0xC0) << "not baseline Huffman";
                // precision, height, width, component count, then (id, sampling, table) per component
                ASSERT_EQ(s.payload.size(), 6 + 3 * 3);
                EXPECT_EQ(s.payload[0], 8);
                EXPECT_EQ(s.payload[5], 3);
                EXPECT_EQ(static_cast<unsigned char>(s.payload[7]), 0x22);
                EXPECT_EQ(static_cast<unsigned char>(s.payload[10]), 0x11);
                EXPECT_EQ(static_cast<unsigned char>(s.payload[13]), 0x11);
            }
            if (s.marker == 0xDA) ++scans;
        }
        EXPECT_EQ(frames, 1);
        EXPECT_EQ(scans, 1);
    }
}

// A picture made here with libjpeg: four flat quarters, red, blue, green and white, 21 pixels wide so an
// RGB888 row (63 bytes) is padded to 64 and rows written at the wrong stride would shift the colours.
QByteArray quartersJpeg()
{
    constexpr int width = 21, height = 10;
    std::vector<unsigned char> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool left = x < 10, top = y < 5;
            const QRgb c = top ? (left ? 0xFF0000u : 0x0000FFu) : (left ? 0x00FF00u : 0xFFFFFFu);
            pixels.insert(pixels.end(), {uchar(qRed(c)), uchar(qGreen(c)), uchar(qBlue(c))});
        }
    }
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    for (int i = 0; i < 3; ++i)
        info.comp_info[i].h_samp_factor = info.comp_info[i].v_samp_factor = 1;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = pixels.data() + info.next_scanline * width * 3;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const QByteArray out(reinterpret_cast<const char *>(buffer), qsizetype(size));
    std::free(buffer);
    return out;
}

TEST(DecodeJpeg, GivesColoursInRgbOrderOnEveryRow)
{
    const QImage image = decodeJpeg(quartersJpeg());
    ASSERT_EQ(image.size(), QSize(21, 10));
    const struct {
        int x, y;
        QRgb colour;
    } probes[] = {{2, 2, 0xFF0000}, {17, 1, 0x0000FF}, {3, 8, 0x00FF00}, {18, 7, 0xFFFFFF}};
    for (const auto &p : probes) {
        const QColor got = image.pixelColor(p.x, p.y);
        const QColor want(p.colour);
        EXPECT_NEAR(got.red(), want.red(), 40) << p.x << "," << p.y;
        EXPECT_NEAR(got.green(), want.green(), 40) << p.x << "," << p.y;
        EXPECT_NEAR(got.blue(), want.blue(), 40) << p.x << "," << p.y;
    }
}

TEST(DecodeJpeg, GivesANullImageForDataItCannotFullyDecode)
{
    const QByteArray picture = readPicture("main_window.jpg");
    ASSERT_EQ(picture.size(), 8000);
    const qsizetype scanStart = picture.indexOf(QByteArray("\xFF\xDA", 2));
    const qsizetype frameAt = picture.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(scanStart, 0);
    ASSERT_GT(frameAt, 0);

    QByteArray markerMidScan = picture;
    markerMidScan.replace((scanStart + picture.size()) / 2, 2, QByteArray("\xFF\xD9", 2));
    QByteArray badPrecision = picture;
    badPrecision[frameAt + 4] = 0; // the frame header's sample precision
    // a second frame header where the end marker was: found only after the whole scan has been read
    QByteArray secondFrame = picture.left(picture.size() - 2) + picture.mid(frameAt, 19) + "\xFF\xD9";

    const struct {
        const char *what;
        QByteArray data;
    } cases[] = {
        {"empty", {}},
        {"not a JPEG", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"start marker only", QByteArray("\xFF\xD8", 2)},
        {"cut at half", picture.left(picture.size() / 2)},
        {"cut before the end marker", picture.left(picture.size() - 2)},
        {"end marker in the middle of the scan", markerMidScan},
        {"sample precision 0", badPrecision},
        {"second frame after the scan", secondFrame},
    };
    testing::internal::CaptureStderr();
    for (const auto &c : cases)
        EXPECT_TRUE(decodeJpeg(c.data).isNull()) << c.what;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "libjpeg's messages should stay quiet";
}

} // namespace
} // namespace lintara::ui
