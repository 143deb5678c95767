// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowFont.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {
// Text of every Russian letter, in lower case as the captions are written, and its width in
// Liberation Sans, in ems: measured at 1000 pixels, where hinting moves no advance.
const char* const ReferenceText = "съешь же ещё этих мягких французских булок, да выпей чаю; "
                                  "широкая электрификация южных губерний даст мощный толчок "
                                  "подъёму сельского хозяйства";
constexpr double ReferenceEms = 72.960;
// Liberation Sans's ascent and descent together, in ems.
constexpr double LineEms = 1.117;
// Narrower than this a font is too squeezed to read; no fallback on Debian needs it.
constexpr int NarrowestStretch = 75;

bool HasTheLayoutsMetrics(const QFont& font) {
    const QString family = QFontInfo(font).family();
    return family == QLatin1String("MS Sans Serif") || family == QLatin1String("Liberation Sans");
}
} // namespace

QFont WindowFont(int pixelSize) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    if (HasTheLayoutsMetrics(font))
        return font;
    const QString reference = QString::fromUtf8(ReferenceText);
    const double width = ReferenceEms * pixelSize;
    for (int stretch = 100; stretch > NarrowestStretch; --stretch) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(reference) <= width)
            break;
    }
    return font;
}

int CaptionLinePitch(const QFont& font) {
    const QFontMetrics metrics(font);
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    return std::min(metrics.height(), static_cast<int>(std::lround(LineEms * pixels)));
}
