// Draws Lintara's two pictures and writes them as JPEG files: main_window.jpg (the picture on the main
// window, 172 x 121, exactly 8,000 bytes) and about.jpg (the About box, 160 x 160). Built and run by
// scripts/make-pictures; the output directory is the only argument.
//
// Both files are baseline JFIF: 8-bit YCbCr, Y sampled 2x2 and Cb, Cr 1x1, Huffman-coded in a single
// interleaved scan, which is the plainest form every decoder reads. The drawing uses nothing but
// arithmetic on doubles and the encoder settings are all fixed, so every run writes the same bytes.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

struct Point {
    double x, y;
};

struct Colour {
    double r, g, b;
};

constexpr Colour rgb(unsigned hex)
{
    return {double((hex >> 16) & 0xff), double((hex >> 8) & 0xff), double(hex & 0xff)};
}

Colour mix(Colour a, Colour b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

class Canvas {
public:
    Canvas(int width, int height) : w(width), h(height), pixels(std::size_t(width) * height) {}

    int width() const { return w; }
    int height() const { return h; }

    // Sets every pixel from a colour function of the pixel centre; for backgrounds.
    template <typename Shade> void fill(Shade shade)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                pixels[std::size_t(y) * w + x] = shade(Point{x + 0.5, y + 0.5});
    }

    // Paints the area `inside` accepts, antialiased by 4 x 4 samples per pixel.
    template <typename Inside> void paint(Inside inside, Colour colour, double opacity = 1.0)
    {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                int hits = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx)
                        if (inside(Point{x + (sx + 0.5) / 4.0, y + (sy + 0.5) / 4.0})) ++hits;
                if (hits == 0) continue;
                Colour &p = pixels[std::size_t(y) * w + x];
                p = mix(p, colour, opacity * hits / 16.0);
            }
        }
    }

    std::vector<unsigned char> bytes() const
    {
        std::vector<unsigned char> out;
        out.reserve(pixels.size() * 3);
        auto channel = [](double v) {
            return (unsigned char)std::lround(std::fmin(255.0, std::fmax(0.0, v)));
        };
        for (const Colour &p : pixels) {
            out.push_back(channel(p.r));
            out.push_back(channel(p.g));
            out.push_back(channel(p.b));
        }
        return out;
    }

private:
    int w, h;
    std::vector<Colour> pixels;
};

// ---- Shapes: each is a predicate on a point ----

auto polygon(std::vector<Point> corners)
{
    return [corners = std::move(corners)](Point p) {
        bool in = false;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Point a = corners[i], b = corners[j];
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return in;
    };
}

auto ellipse(Point centre, double rx, double ry)
{
    return [=](Point p) {
        const double dx = (p.x - centre.x) / rx, dy = (p.y - centre.y) / ry;
        return dx * dx + dy * dy <= 1.0;
    };
}

auto circle(Point centre, double r) { return ellipse(centre, r, r); }

double distanceToSegment(Point p, Point a, Point b)
{
    const double vx = b.x - a.x, vy = b.y - a.y;
    const double length2 = vx * vx + vy * vy;
    double t = length2 > 0 ? ((p.x - a.x) * vx + (p.y - a.y) * vy) / length2 : 0.0;
    t = std::fmax(0.0, std::fmin(1.0, t));
    return std::hypot(p.x - (a.x + t * vx), p.y - (a.y + t * vy));
}

// A stroke with round ends, `width` wide.
auto line(Point a, Point b, double width)
{
    return [=](Point p) { return distanceToSegment(p, a, b) <= width / 2; };
}

// A polyline stroke with round joins.
auto path(std::vector<Point> points, double width)
{
    return [points = std::move(points), width](Point p) {
        for (std::size_t i = 1; i < points.size(); ++i)
            if (distanceToSegment(p, points[i - 1], points[i]) <= width / 2) return true;
        return false;
    };
}

// A rectangle with rounded corners, turned by `degrees` about its centre.
auto roundedRect(Point centre, double halfWidth, double halfHeight, double radius, double degrees = 0)
{
    const double a = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    return [=](Point p) {
        const double dx = p.x - centre.x, dy = p.y - centre.y;
        const double lx = std::fabs(dx * c + dy * s), ly = std::fabs(-dx * s + dy * c);
        const double qx = lx - (halfWidth - radius), qy = ly - (halfHeight - radius);
        if (qx > radius || qy > radius) return false;
        if (qx <= 0 || qy <= 0) return true;
        return qx * qx + qy * qy <= radius * radius;
    };
}

// A ">" quote mark: a chevron stroke pointing right, `size` tall.
auto chevron(Point centre, double size, double width)
{
    const double half = size / 2;
    return path({{centre.x - half * 0.6, centre.y - half},
                 {centre.x + half * 0.6, centre.y},
                 {centre.x - half * 0.6, centre.y + half}},
                width);
}

// A four-pointed sparkle.
auto sparkle(Point centre, double r)
{
    const double k = r * 0.28;
    return polygon({{centre.x, centre.y - r},
                    {centre.x + k, centre.y - k},
                    {centre.x + r, centre.y},
                    {centre.x + k, centre.y + k},
                    {centre.x, centre.y + r},
                    {centre.x - k, centre.y + k},
                    {centre.x - r, centre.y},
                    {centre.x - k, centre.y - k}});
}

// ---- The main window's picture: a letter whose ">" quote marks a broom sweeps away ----

Canvas drawMainWindow()
{
    Canvas c(172, 121);
    const Colour skyTop = rgb(0xd9eefa), skyBottom = rgb(0xeef8ec);
    c.fill([&](Point p) { return mix(skyTop, skyBottom, p.y / 121.0); });

    // soft background bubbles
    c.paint(circle({150, 18}, 22), rgb(0xffffff), 0.35);
    c.paint(circle({20, 20}, 14), rgb(0xffffff), 0.30);
    c.paint(circle({118, 110}, 30), rgb(0xc9ead3), 0.45);

    // ground shadow
    c.paint(ellipse({66, 110}, 52, 6), rgb(0x8aa6a0), 0.35);

    // envelope back and open flap
    const Colour tan = rgb(0xf0c68a), cream = rgb(0xfff3d6), edge = rgb(0xd99a5b);
    c.paint(roundedRect({63, 80}, 46, 28, 3), mix(tan, edge, 0.35));
    c.paint(polygon({{17, 53}, {63, 22}, {109, 53}}), tan);

    // the letter, its text lines, and the quote marks still on it
    c.paint(roundedRect({63, 52}, 33, 34, 2, -3), rgb(0xc8c2b4), 0.5);
    c.paint(roundedRect({62, 51}, 32, 34, 2, -3), rgb(0xffffff));
    const Colour ink = rgb(0x8fa9c2), quote = rgb(0xf07a5a);
    for (int i = 0; i < 5; ++i) {
        const double y = 28 + i * 8.5, x0 = 46 + (i == 2 ? 4 : 0), x1 = 88 - (i * 7 % 12);
        c.paint(line({x0, y + (x0 - 62) * -0.052}, {x1, y + (x1 - 62) * -0.052}, 3), ink);
    }
    c.paint(chevron({39, 37.6}, 6, 2.2), quote, 0.9);
    c.paint(chevron({39.4, 46.1}, 6, 2.2), quote, 0.6);

    // envelope front pocket with its fold lines
    c.paint(polygon({{17, 53}, {63, 84}, {109, 53}, {109, 106}, {17, 106}}), cream);
    c.paint(path({{19, 104}, {55, 78}}, 1.6), edge, 0.55);
    c.paint(path({{107, 104}, {71, 78}}, 1.6), edge, 0.55);
    c.paint(path({{17, 53}, {63, 84}, {109, 53}}, 1.8), edge, 0.8);
    const auto outerEdge = roundedRect({63, 80}, 47, 27, 3), innerEdge = roundedRect({63, 80}, 45.5, 25.5, 2);
    c.paint([&](Point p) { return outerEdge(p) && !innerEdge(p); }, edge, 0.9);

    // quote marks flying off to the upper right, with motion streaks
    const struct {
        Point at;
        double size;
        unsigned colour;
        double opacity;
    } flying[] = {
        {{124, 52}, 13, 0xf07a5a, 1.0},
        {{142, 38}, 10, 0xf5a14a, 0.9},
        {{157, 26}, 7.5, 0xe86aa0, 0.75},
        {{166, 17}, 5, 0xf5a14a, 0.5},
    };
    for (const auto &f : flying) {
        for (int s = 0; s < 2; ++s) {
            const double dy = (s == 0 ? -0.22 : 0.22) * f.size;
            c.paint(line({f.at.x - f.size * 1.9, f.at.y + dy + f.size * 0.75},
                         {f.at.x - f.size * 0.75, f.at.y + dy + f.size * 0.28}, 1.4),
                    rgb(0xffffff), 0.9 * f.opacity);
        }
        c.paint(chevron(f.at, f.size, f.size * 0.3), rgb(f.colour), f.opacity);
    }

    // the broom doing the sweeping
    c.paint(line({156, 66}, {126, 98}, 4.2), rgb(0xa8683a));
    c.paint(line({155.5, 66.5}, {128, 96}, 1.4), rgb(0xd39a66));
    c.paint(polygon({{122, 94}, {131, 103}, {121, 116}, {106, 108}}), rgb(0xf4c542));
    c.paint(roundedRect({126.5, 98.5}, 6.5, 2.6, 1.2, 45), rgb(0xd0483f));
    for (int i = 0; i < 4; ++i) {
        const double t = (i + 1) / 5.0;
        c.paint(line({126 - t * 5, 98 + t * 5}, {106 + t * 15, 108 + t * 8}, 0.9), rgb(0xd9a21f), 0.8);
    }

    // sparkles where the marks left
    c.paint(sparkle({112, 34}, 4.5), rgb(0xffffff), 0.95);
    c.paint(sparkle({150, 56}, 3.5), rgb(0xfff2a8));
    c.paint(sparkle({134, 16}, 3), rgb(0xffffff), 0.9);
    return c;
}

// ---- The About box's picture: a quill writing on a sheet, on a round badge ----

// A point on the quadratic Bezier curve a-b-c.
void onCurve(Point a, Point b, Point c, double t, Point *out)
{
    const double u = 1 - t;
    *out = {u * u * a.x + 2 * u * t * b.x + t * t * c.x, u * u * a.y + 2 * u * t * b.y + t * t * c.y};
}

Canvas drawAbout()
{
    Canvas c(160, 160);
    const Colour paper = rgb(0xfbf5ea);
    c.fill([&](Point) { return paper; });

    // badge: a light ring around a gradient from sea green to deep blue, lit from the upper left
    const Colour inner = rgb(0x6fd0bf), outer = rgb(0x2c6e99);
    c.paint(circle({80, 82}, 72), rgb(0xd8cfc0), 0.6);
    c.paint(circle({80, 80}, 72), rgb(0xffffff));
    const auto badge = circle({80, 80}, 68);
    for (int ring = 0; ring < 24; ++ring) {
        const auto disc = circle({72, 72}, 76 - ring * 76.0 / 24);
        c.paint([&](Point p) { return badge(p) && disc(p); }, mix(outer, inner, ring / 23.0));
    }

    // the sheet, turned a little, with wavy lines of writing
    c.paint(roundedRect({76, 86}, 34, 42, 3, -10), rgb(0x1f4f70), 0.3);
    c.paint(roundedRect({73, 83}, 34, 42, 3, -10), rgb(0xffffff));
    const double a = -10 * std::numbers::pi / 180.0;
    auto onSheet = [&](double lx, double ly) {
        return Point{73 + lx * std::cos(a) - ly * std::sin(a), 83 + lx * std::sin(a) + ly * std::cos(a)};
    };
    for (int row = 0; row < 6; ++row) {
        std::vector<Point> wave;
        const double end = row == 5 ? 4 : 24 - (row * 5 % 9);
        for (double lx = -24; lx <= end; lx += 1.5)
            wave.push_back(onSheet(lx, -28 + row * 10 + 1.6 * std::sin(lx * 0.55 + row)));
        c.paint(path(wave, 1.8), rgb(0x5b7fa3), row == 5 ? 0.95 : 0.75);
    }

    // the quill: a feather curving up from its nib at the end of the last line
    const Point nib = onSheet(6, 22), bend = {90, 66}, top = {124, 30};
    std::vector<Point> left, right;
    for (int i = 0; i <= 40; ++i) {
        const double t = 0.18 + 0.82 * i / 40.0;
        Point p;
        onCurve(nib, bend, top, t, &p);
        // the curve's direction, from its derivative
        double dx = 2 * (1 - t) * (bend.x - nib.x) + 2 * t * (top.x - bend.x);
        double dy = 2 * (1 - t) * (bend.y - nib.y) + 2 * t * (top.y - bend.y);
        const double n = std::hypot(dx, dy);
        dx /= n;
        dy /= n;
        // clamped: rounding can put the last sample a hair past the tip, where the sine goes negative
        const double s = std::fmin(1.0, double(i) / 40.0);
        const double bulge = std::fmax(0.0, std::sin(std::numbers::pi * std::pow(s, 0.7)));
        const double width = 17 * std::pow(bulge, 0.8);
        left.push_back({p.x - dy * width, p.y + dx * width});
        right.push_back({p.x + dy * width * 0.62, p.y - dx * width * 0.62});
    }
    std::vector<Point> outline(left);
    outline.insert(outline.end(), right.rbegin(), right.rend());
    c.paint(polygon(outline), rgb(0x17445f), 0.25); // a shadow to lift it off the badge
    for (Point &p : outline)
        p = {p.x - 2, p.y - 2};
    c.paint(polygon(outline), rgb(0xf7f1ff));
    // barbs: thin strokes from the shaft out to the edge, in a soft lilac
    for (int i = 4; i <= 36; i += 4) {
        Point p;
        onCurve(nib, bend, top, 0.18 + 0.82 * i / 40.0, &p);
        c.paint(line({p.x - 2, p.y - 2}, {left[i].x - 2 + 1.5, left[i].y - 2 + 3}, 0.8), rgb(0xc9b8ea), 0.7);
        c.paint(line({p.x - 2, p.y - 2}, {right[i].x - 2 - 0.5, right[i].y - 2 + 2.5}, 0.8), rgb(0xc9b8ea),
                0.7);
    }
    std::vector<Point> shaft;
    for (int i = 0; i <= 30; ++i) {
        Point p;
        onCurve(nib, bend, top, 0.02 + 0.93 * i / 30.0, &p);
        const double lift = 2 * std::fmin(1.0, i / 4.0); // from the nib on the sheet up to the feather
        shaft.push_back({p.x - lift, p.y - lift});
    }
    c.paint(path(shaft, 1.6), rgb(0x7a5aa8));
    // nib and a fresh drop of ink
    c.paint(polygon({{nib.x - 2.2, nib.y - 4}, {nib.x + 1.2, nib.y - 5}, {nib.x + 0.2, nib.y + 1}}),
            rgb(0x2a3550));
    c.paint(circle({nib.x + 4, nib.y + 3}, 1.8), rgb(0x2a3550), 0.9);

    c.paint(sparkle({124, 112}, 6), rgb(0xfff4b0));
    c.paint(sparkle({36, 44}, 4), rgb(0xffffff), 0.9);
    return c;
}

// ---- JPEG writing ----

// Compresses the canvas at `quality`; with commentBytes >= 0 a COM segment carrying that many bytes goes
// right after the JFIF header. libjpeg's default error handler ends the program with a message, which is
// all a build step needs.
std::vector<unsigned char> encode(const Canvas &canvas, int quality, int commentBytes = -1)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);

    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);

    info.image_width = JDIMENSION(canvas.width());
    info.image_height = JDIMENSION(canvas.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, JCS_YCbCr);
    jpeg_set_quality(&info, quality, TRUE);
    // Spelled out rather than left to the library's defaults, so the files keep their form
    // whichever libjpeg builds them.
    info.write_JFIF_header = TRUE;
    info.data_precision = 8;
    info.arith_code = FALSE;
    info.optimize_coding = FALSE;
    info.dct_method = JDCT_ISLOW;
    info.comp_info[0].h_samp_factor = 2;
    info.comp_info[0].v_samp_factor = 2;
    for (int i = 1; i < 3; ++i) {
        info.comp_info[i].h_samp_factor = 1;
        info.comp_info[i].v_samp_factor = 1;
    }

    jpeg_start_compress(&info, TRUE);
    if (commentBytes >= 0) {
        const std::vector<unsigned char> padding(std::size_t(commentBytes), ' ');
        jpeg_write_marker(&info, JPEG_COM, padding.data(), unsigned(padding.size()));
    }
    const std::vector<unsigned char> pixels = canvas.bytes();
    const std::size_t stride = std::size_t(canvas.width()) * 3;
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(pixels.data() + info.next_scanline * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);

    std::vector<unsigned char> out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

// A COM segment is its marker (2 bytes), its length field (2 bytes) and up to 65533 bytes of text.
constexpr std::size_t emptyComment = 4;
constexpr std::size_t mostCommentText = 65533;

// The main window's layout reserves exactly 8,000 bytes for its picture. Takes the highest quality whose
// file leaves room for a COM segment, then fills the rest with the comment's text.
std::vector<unsigned char> encodeToExactSize(const Canvas &canvas, std::size_t target, int *quality)
{
    for (int q = 100; q >= 1; --q) {
        const std::size_t plain = encode(canvas, q).size();
        if (plain + emptyComment > target) continue;
        const std::size_t text = target - plain - emptyComment;
        if (text > mostCommentText) break;
        std::vector<unsigned char> padded = encode(canvas, q, int(text));
        if (padded.size() != target) {
            std::fprintf(stderr, "make_pictures: padding gave %zu bytes instead of %zu\n", padded.size(),
                         target);
            std::exit(1);
        }
        *quality = q;
        return padded;
    }
    std::fprintf(stderr, "make_pictures: no quality fits the picture into %zu bytes\n", target);
    std::exit(1);
}

void save(const std::string &path, const std::vector<unsigned char> &bytes)
{
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fclose(file) != 0) {
        std::perror(path.c_str());
        std::exit(1);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures OUTPUT_DIRECTORY\n");
        return 2;
    }
    const std::string dir = argv[1];

    int quality = 0;
    const std::vector<unsigned char> main = encodeToExactSize(drawMainWindow(), 8000, &quality);
    save(dir + "/main_window.jpg", main);
    std::printf("main_window.jpg: 172x121, quality %d, %zu bytes\n", quality, main.size());

    const int aboutQuality = 92;
    const std::vector<unsigned char> about = encode(drawAbout(), aboutQuality);
    save(dir + "/about.jpg", about);
    std::printf("about.jpg: 160x160, quality %d, %zu bytes\n", aboutQuality, about.size());
    return 0;
}
