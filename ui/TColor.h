// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// A canvas colour: 0xRRGGBB, or one of the system colours that the canvas resolves from the
// palette when it draws (their top byte is set).
using TColor = std::uint32_t;

inline constexpr TColor RGB(int r, int g, int b) {
    return (TColor(r & 0xFF) << 16) | (TColor(g & 0xFF) << 8) | TColor(b & 0xFF);
}

inline constexpr TColor clBlack = RGB(0, 0, 0);
inline constexpr TColor clBlue = RGB(0, 0, 255);
inline constexpr TColor clRed = RGB(255, 0, 0);
inline constexpr TColor clGray = RGB(128, 128, 128);
inline constexpr TColor clWhite = RGB(255, 255, 255);
inline constexpr TColor clBtnHighlight = 0xFF000001;
inline constexpr TColor clBtnShadow = 0xFF000002;
