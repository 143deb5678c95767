#pragma once

#include <optional>
#include <string>
#include <string_view>

// Packs one self-contained HTML page (UTF-8) into a single-file MHTML archive with CRLF line ends,
// the form the page view opens. No value when the page cannot be packed (no title, or text that
// holds the part boundary).
struct MhtPackResult {
    std::string archive;
    std::string error;
};

MhtPackResult PackMhtml(std::string_view html, std::string_view fileName);

// The text of the page's <title> element, without surrounding blanks.
std::optional<std::string> PageTitle(std::string_view html);
