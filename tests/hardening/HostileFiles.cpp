// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/hardening/HostileFiles.h"

#include "graph/GraphFile.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <numbers>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Creates the awkward inputs on disk once, in the constructor, and gathers failures as text in
// problem_ instead of throwing. The accessors only build paths, so a caller must look at Problem()
// before relying on them. QTemporaryDir removes the folder when the object goes.
constexpr int MillionLines = 1'000'000;
constexpr const char* TriangleGraph = "3 2\n0 0\n1 0\n0 1\n1 2\n2 3\n";

// Locale-free, whatever locale the application has set.
std::string Coordinate(double value) {
    // The longest coordinate used here, "-100.000000", has 11 characters and fits easily. to_chars
    // writes no terminating NUL, so printed.ptr marks the end.
    char buffer[32];
    const auto printed =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return std::string(buffer, printed.ptr);
}

std::string CompleteGraphText(int n) {
    // For n = 100 the header promises 100 * 99 / 2 = 4950 edges, which the loop over i < j writes
    // once each.
    std::string text = std::to_string(n) + " " + std::to_string(n * (n - 1) / 2) + "\n";
    for (int i = 0; i < n; ++i) {
        const double angle = 2 * std::numbers::pi * i / n;
        text += Coordinate(100 * std::cos(angle)) + " " + Coordinate(100 * std::sin(angle)) + "\n";
    }
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            text += std::to_string(i) + " " + std::to_string(j) + "\n";
    return text;
}

} // namespace

HostileFiles::HostileFiles() {
    if (!dir_.isValid()) {
        problem_ = "no temporary folder";
        return;
    }
    const std::string blankLines(MillionLines, '\n');
    Write("million-blank-lines.txt", blankLines + TriangleGraph);
    Write("million-then-letter.txt", blankLines + "x 2\n");
    Write("complete-100.txt", CompleteGraphText(CompleteGraphVertices));
    Write("unreadable.txt", TriangleGraph);
    Write("мой граф с пробелами.txt", TriangleGraph);
    if (::mkdir(Folder().c_str(), 0755) != 0)
        problem_ += "no folder; ";
    if (::mkfifo(Fifo().c_str(), 0644) != 0)
        problem_ += "no FIFO; ";
    if (::chmod(Unreadable().c_str(), 0) != 0)
        problem_ += "no mode 000; ";
    // The target is never created, and symlink does not ask for it to exist.
    if (::symlink(Missing().c_str(), DanglingLink().c_str()) != 0)
        problem_ += "no link; ";
    Write("oversized.txt", TriangleGraph);
    // The start remains a valid graph, so size alone is the reason to refuse it.
    if (::truncate(Oversized().c_str(), static_cast<off_t>(MaxGraphFileBytes) + 1) != 0)
        problem_ += "no sparse file; ";
}

std::string HostileFiles::Path(const std::string& name) const {
    return dir_.path().toStdString() + "/" + name;
}

void HostileFiles::Write(const std::string& name, const std::string& bytes) {
    std::ofstream file(Path(name), std::ios::binary);
    file << bytes;
    if (!file)
        problem_ += "cannot write " + name + "; ";
}
