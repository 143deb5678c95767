// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/MatrixCellText.h"

#include "text/NumberText.h"

namespace {
constexpr std::size_t CellCharacters = 5;
} // namespace

std::string MatrixCellText(double value, char separator) {
    std::string text = FloatToStr(value, separator);
    if (text == "32000")
        return "inf";
    // The number texts are ASCII, so bytes are characters.
    if (text.size() > CellCharacters)
        text.resize(CellCharacters);
    return text;
}
