// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

// A coordinate as the student types it into the editor: blanks and tabs around it do not count,
// and a decimal comma (as a Russian desktop writes it) reads as the file's point; otherwise the
// graph file's grammar. No value for anything else, and for what the file could not hold (an
// infinite value).
std::optional<double> ParseTypedCoordinate(std::string_view text);
