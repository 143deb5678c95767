// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Packs one self-contained HTML page (UTF-8) into a single-file MHTML archive with CRLF line ends,
// the form the page view opens. The error is set when the page cannot be packed (it has no title).
struct MhtPackResult {
    std::string archive;
    std::string error;
};

// The pages share one stylesheet: a link to "course.css" is replaced by its text, so that the
// archive stays self-contained.
MhtPackResult PackMhtml(std::string_view html, std::string_view fileName,
                        std::string_view courseStyle = {});

inline constexpr std::string_view CourseStyleLink = "<link rel=\"stylesheet\" href=\"course.css\">";

// The text of the page's <title> element, without surrounding blanks.
std::optional<std::string> PageTitle(std::string_view html);
