#include "ui/jpeg_image.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>

#include <jpeglib.h>

namespace lintara::ui {
namespace {

// Everything libjpeg touches, in one plain struct so that a longjmp back into the decoder leaves nothing
// with a destructor half-done. `info` comes first so libjpeg's common pointer is also a pointer to this.
struct Decoder {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    std::jmp_buf failed;
};

// libjpeg's own handler prints the message and calls exit(); we jump back into decodeJpeg instead.
[[noreturn]] void jumpBack(j_common_ptr common)
{
    std::longjmp(reinterpret_cast<Decoder *>(common)->failed, 1);
}

// Warnings still reach emit_message, which counts them in num_warnings; only the printing goes.
void stayQuiet(j_common_ptr) {}

// The same ceiling as Qt's own image readers (QImageReader::allocationLimit's default), so a corrupt
// header claiming a gigantic picture cannot make us allocate gigabytes before the data runs out.
constexpr std::uint64_t mostImageBytes = 256u * 1024 * 1024;

// Runs `steps` with libjpeg errors turned into a false result. `steps` may only hold references and
// trivially destructible values, since an error longjmps straight out of it.
template <typename Steps> bool guarded(Decoder &decoder, Steps &&steps)
{
    if (setjmp(decoder.failed)) return false;
    steps();
    return true;
}

} // namespace

QImage decodeJpeg(QByteArrayView data)
{
    if (data.isEmpty()) return {};

    Decoder decoder{};
    decoder.info.err = jpeg_std_error(&decoder.errors);
    decoder.errors.error_exit = jumpBack;
    decoder.errors.output_message = stayQuiet;
    j_decompress_ptr info = &decoder.info;

    // Two guarded stretches with the QImage made in between, outside any of them: the image is a C++
    // object, so it must exist before a jump can happen and must not be assigned while one can.
    const bool headerRead = guarded(decoder, [&] {
        jpeg_create_decompress(info);
        jpeg_mem_src(info, reinterpret_cast<const unsigned char *>(data.data()),
                     static_cast<unsigned long>(data.size()));
        jpeg_read_header(info, TRUE);
        info->out_color_space = JCS_RGB;
        jpeg_start_decompress(info);
    });
    if (!headerRead || info->output_components != 3 ||
        std::uint64_t(info->output_width) * info->output_height * 3 > mostImageBytes) {
        jpeg_destroy_decompress(info);
        return {};
    }

    QImage image(int(info->output_width), int(info->output_height), QImage::Format_RGB888);
    if (image.isNull()) {
        jpeg_destroy_decompress(info);
        return {};
    }
    uchar *const pixels = image.bits();
    const qsizetype stride = image.bytesPerLine();

    const bool decoded = guarded(decoder, [&] {
        while (info->output_scanline < info->output_height) {
            JSAMPROW row = pixels + info->output_scanline * stride;
            jpeg_read_scanlines(info, &row, 1);
        }
        jpeg_finish_decompress(info);
    });
    const bool clean = decoded && decoder.errors.num_warnings == 0;
    jpeg_destroy_decompress(info);
    return clean ? image : QImage();
}

} // namespace lintara::ui
