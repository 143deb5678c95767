// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/GraphFileWriter.h"

#include "text/NumberText.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A chain of links longer than this is taken for a loop, as the system takes it.
constexpr int MostLinks = 40;

// The file a save writes: the one a link names (through any chain of links, whether or not it
// exists yet), so that the link stays a link.
std::filesystem::path WrittenFile(const std::filesystem::path& path) {
    std::filesystem::path file = path;
    std::error_code error;
    for (int k = 0; k < MostLinks && std::filesystem::is_symlink(file, error); ++k) {
        const std::filesystem::path target = std::filesystem::read_symlink(file, error);
        if (error)
            break;
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return file;
}

std::string TemporaryName(const std::filesystem::path& file, pid_t pid) {
    return file.string() + "." + IntToStr(pid) + ".tmp";
}

// Removes "NAME.PID.tmp" beside the file for every PID of a process that has ended: a save of
// this program cut off after naming its temporary file.
void RemoveStaleTemporaries(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + ".";
    const std::string suffix = ".tmp";
    std::error_code error;
    const std::filesystem::path folder =
        file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) ||
            !name.ends_with(suffix))
            continue;
        const std::string digits =
            name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
        pid_t pid = 0;
        const auto [last, parsed] =
            std::from_chars(digits.data(), digits.data() + digits.size(), pid);
        if (parsed != std::errc() || last != digits.data() + digits.size() || pid <= 0)
            continue;
        if (::kill(pid, 0) != 0 && errno == ESRCH && entry->is_regular_file(error))
            std::filesystem::remove(entry->path(), error);
    }
}

bool WriteAll(int descriptor, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = ::write(descriptor, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        written += static_cast<std::size_t>(count);
    }
    return true;
}
} // namespace

SaveFailure SaveFailureOf(int error) {
    switch (error) {
    case 0:
        return SaveFailure::None;
    case EACCES:
    case EPERM:
        return SaveFailure::NoPermission;
    case ENOSPC:
    case EDQUOT:
        return SaveFailure::NoSpace;
    case EISDIR:
        return SaveFailure::IsFolder;
    case ENOENT:
    case ENOTDIR:
        return SaveFailure::NoFolder;
    case EROFS:
        return SaveFailure::ReadOnlyDisk;
    case ELOOP:
        return SaveFailure::LinkLoop;
    default:
        return SaveFailure::Other;
    }
}

std::string SaveFailureText(SaveFailure failure) {
    switch (failure) {
    case SaveFailure::None:
        break;
    case SaveFailure::NoPermission:
        return "нет прав на запись в эту папку или в этот файл";
    case SaveFailure::NoSpace:
        return "на диске нет места";
    case SaveFailure::IsFolder:
        return "это имя папки, а не файла";
    case SaveFailure::NoFolder:
        return "нет такой папки";
    case SaveFailure::ReadOnlyDisk:
        return "диск доступен только для чтения";
    case SaveFailure::LinkLoop:
        return "ссылки на файл ведут по кругу";
    case SaveFailure::Other:
        return "ошибка записи";
    }
    return {};
}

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

SaveFailure SaveGraphFile(const std::string& path, const std::string& text) {
    if (path.empty() || path.find('\0') != std::string::npos)
        return SaveFailure::NoFolder;
    const std::filesystem::path file = WrittenFile(path);
    std::error_code error;
    // Links that lead round in a circle name no file to write.
    if (std::filesystem::is_symlink(file, error))
        return SaveFailureOf(ELOOP);
    if (std::filesystem::is_directory(file, error))
        return SaveFailure::IsFolder;
    RemoveStaleTemporaries(file);
    const std::filesystem::path folder =
        file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    const std::string temporary = TemporaryName(file, ::getpid());
    // Left by an earlier process that had this one's number.
    ::unlink(temporary.c_str());
    // A file of no name, given one only once it is whole; else a named one, O_EXCL so as never
    // to write through a file or link that is already there.
    bool named = false;
    int descriptor = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (descriptor < 0 && errno != ENOENT && errno != ENOTDIR && errno != EACCES &&
        errno != EROFS && errno != ENOSPC && errno != EDQUOT) {
        descriptor =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        named = true;
    }
    if (descriptor < 0)
        return SaveFailureOf(errno);
    int failed = 0;
    const auto check = [&](bool ok) {
        if (!ok && failed == 0)
            failed = errno != 0 ? errno : EIO;
        return ok;
    };
    // A file saved again keeps who may read and write it; a new one gets what the umask leaves.
    struct stat old {};
    if (::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        check(::fchmod(descriptor, old.st_mode & 07777) == 0);
    }
    if (failed == 0)
        check(WriteAll(descriptor, text));
    if (failed == 0)
        check(::fsync(descriptor) == 0);
    if (failed == 0 && !named) {
        const std::string self = "/proc/self/fd/" + IntToStr(descriptor);
        named = check(
            ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0);
    }
    const bool closed = ::close(descriptor) == 0;
    if (failed == 0)
        check(closed);
    if (failed == 0)
        check(std::rename(temporary.c_str(), file.c_str()) == 0);
    if (failed != 0 && named)
        std::remove(temporary.c_str());
    return SaveFailureOf(failed);
}
