#include "data/packer/MhtPacker.h"

#include <algorithm>
#include <cctype>

namespace {
constexpr std::string_view Boundary = "----=_dstutor_page_part";

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// Every line break becomes CRLF; a lone CR counts as a line break too.
std::string WithCrlf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

std::string Trim(std::string_view text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos)
        return {};
    const auto end = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(begin, end - begin + 1));
}

// A header value must stay on one line.
std::string OneLine(std::string_view text) {
    std::string out;
    for (char c : text)
        out += (c == '\r' || c == '\n') ? ' ' : c;
    return out;
}
} // namespace

std::optional<std::string> PageTitle(std::string_view html) {
    const std::string lower = Lower(html);
    const auto open = lower.find("<title");
    if (open == std::string::npos)
        return std::nullopt;
    const auto start = lower.find('>', open);
    if (start == std::string::npos)
        return std::nullopt;
    const auto close = lower.find("</title>", start);
    if (close == std::string::npos)
        return std::nullopt;
    std::string title = Trim(html.substr(start + 1, close - start - 1));
    if (title.empty())
        return std::nullopt;
    return title;
}

MhtPackResult PackMhtml(std::string_view html, std::string_view fileName) {
    const auto title = PageTitle(html);
    if (!title)
        return {{}, "the page has no title"};
    if (html.find(Boundary) != std::string_view::npos)
        return {{}, "the page holds the part boundary"};
    std::string archive;
    archive += "From: <Saved by dstutor>\r\n";
    archive += "Subject: " + OneLine(*title) + "\r\n";
    archive += "MIME-Version: 1.0\r\n";
    archive += "Content-Type: multipart/related;\r\n\ttype=\"text/html\";\r\n\tboundary=\"";
    archive += Boundary;
    archive += "\"\r\n\r\n";
    archive += "--";
    archive += Boundary;
    archive += "\r\n";
    archive += "Content-Type: text/html; charset=\"utf-8\"\r\n";
    archive += "Content-Transfer-Encoding: 8bit\r\n";
    archive += "Content-Location: file:///dstutor/" + OneLine(fileName) + "\r\n\r\n";
    archive += WithCrlf(html);
    if (!archive.ends_with("\r\n"))
        archive += "\r\n";
    archive += "\r\n--";
    archive += Boundary;
    archive += "--\r\n";
    return {archive, {}};
}
