// The window's icon, drawn when the program was built, is the icon the
// drawing code makes now, in every size the window carries.

#include "ui/app_icon.h"
#include "ui/window_icon.h"

#include <QImage>

#include <gtest/gtest.h>

#include <vector>

namespace lintara::ui {
namespace {

TEST(WindowIcon, HoldsTheDrawnIconInEachSmallSize)
{
    // The limit of 64 keeps 16, 22, 24, 32, 48 and 64 and drops 128 and 256. The comparison at the
    // end is ordered, so the table must list its pictures in the order of kIconSizes.
    std::vector<int> expectedSizes;
    for (const int size : kIconSizes)
        if (size <= kLargestWindowIconSize) expectedSizes.push_back(size);
    std::vector<int> sizes;
    for (int i = 0; i < kWindowIconPictureCount; ++i) {
        const WindowIconPicture &picture = kWindowIconPictures[i];
        sizes.push_back(picture.size);
        // Wraps the table's pixels without copying them. At four bytes a pixel the rows follow
        // each other with no padding, which is the layout this constructor expects.
        const QImage stored(reinterpret_cast<const uchar *>(picture.pixels), picture.size, picture.size,
                            QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(stored, drawAppIcon(picture.size).convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << picture.size << " pixels";
    }
    EXPECT_EQ(sizes, expectedSizes);
}

TEST(WindowIcon, OffersEachSizeToTheWindow)
{
    const QIcon icon = windowIcon();
    std::vector<int> sizes;
    for (const QSize size : icon.availableSizes())
        sizes.push_back(size.width());
    std::vector<int> expectedSizes;
    for (const int size : kIconSizes)
        if (size <= kLargestWindowIconSize) expectedSizes.push_back(size);
    EXPECT_EQ(sizes, expectedSizes);
    // 32 is one of the carried sizes, so the pixmap should match a direct drawing pixel for pixel,
    // with no scaling.
    EXPECT_EQ(icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              drawAppIcon(32).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

} // namespace
} // namespace lintara::ui
