// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The sizes that the editor's controls share, where what they show does not settle it.
inline constexpr int ButtonHeight = 26;
inline constexpr int FieldHeight = 24;
inline constexpr int FieldWidth = 70;
inline constexpr int ChooserWidth = 170;
// Between a label and the box it names.
inline constexpr int LabelGap = 4;
inline constexpr int HeadingHeight = 16;
