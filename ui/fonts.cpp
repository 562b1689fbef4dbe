/*
 * Builds each font from an ordered list of families, where Qt takes the first one installed and
 * falls back on the others for characters it lacks, so the order is the preference.
 */
#include "ui/fonts.h"

#include <QStringList>

namespace lintara::ui {
namespace {

QFont fontOf(const QStringList &families, int pixelHeight)
{
    QFont font;
    font.setFamilies(families);
    // Pixels rather than points, so the screen's DPI setting does not change the size.
    font.setPixelSize(pixelHeight);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

} // namespace

QFont mingFont(int pixelHeight)
{
    return fontOf({QStringLiteral("PMingLiU"), QStringLiteral("新細明體"), QStringLiteral("AR PL UMing TW"),
                   QStringLiteral("AR PL UMing"), QStringLiteral("Noto Serif CJK TC"),
                   QStringLiteral("Noto Sans CJK TC")},
                  pixelHeight);
}

QFont sansSerifFont(int pixelHeight)
{
    // The Ming face comes last, for Chinese characters the Latin faces lack.
    return fontOf({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"),
                   QStringLiteral("Liberation Sans"), QStringLiteral("AR PL UMing TW")},
                  pixelHeight);
}

QFont arialFont(int pixelHeight)
{
    return fontOf({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")},
                  pixelHeight);
}

} // namespace lintara::ui
