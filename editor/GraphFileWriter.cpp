// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/GraphFileWriter.h"

#include "text/NumberText.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The file a save replaces: the one a link names, so that the link stays a link.
std::string ReplacedFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error))
        return path;
    const std::filesystem::path target = std::filesystem::canonical(path, error);
    return error ? path : target.string();
}
} // namespace

std::string CoordinateText(double value) {
    // Shortest round trip: 17 significant digits and an exponent of three digits at most.
    char buffer[32];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

std::string WriteGraphFile(const EditorGraph& graph) {
    std::string text = IntToStr(graph.VertexCount()) + " " + IntToStr(graph.EdgeCount()) + "\n";
    for (const EditorVertex& vertex : graph.vertices)
        text += CoordinateText(vertex.x) + " " + CoordinateText(vertex.y) + "\n";
    for (const GraphEdgeRecord& edge : graph.edges)
        text += IntToStr(edge.from) + " " + IntToStr(edge.to) + "\n";
    return text;
}

bool SaveGraphFile(const std::string& path, const std::string& text) {
    if (path.empty() || path.find('\0') != std::string::npos)
        return false;
    const std::string file = ReplacedFile(path);
    const std::string temporary = file + "." + IntToStr(::getpid()) + ".tmp";
    // O_EXCL: never write through a file or link that is already there.
    const int descriptor =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (descriptor < 0)
        return false;
    bool ok = true;
    // A file saved again keeps who may read and write it.
    struct stat old {};
    if (::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ok = ::fchmod(descriptor, old.st_mode & 07777) == 0;
    std::size_t written = 0;
    while (ok && written < text.size()) {
        const ssize_t count = ::write(descriptor, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        ok = count > 0;
        if (ok)
            written += static_cast<std::size_t>(count);
    }
    ok = ok && ::fsync(descriptor) == 0;
    ok = ::close(descriptor) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), file.c_str()) == 0;
    if (!ok)
        std::remove(temporary.c_str());
    return ok;
}
