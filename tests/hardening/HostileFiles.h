// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTemporaryDir>

#include <string>

// The hostile graph files that cannot be committed, made afresh in a temporary folder: too large
// to keep in the tree, or not regular files at all.
class HostileFiles {
  public:
    HostileFiles();

    // Empty when everything was made; else what could not be.
    const std::string& Problem() const { return problem_; }

    // A million blank lines, then a graph of three vertices.
    std::string MillionBlankLines() const { return Path("million-blank-lines.txt"); }
    // A million blank lines, then a letter where the vertex count should be.
    std::string MillionBlankLinesThenLetter() const { return Path("million-then-letter.txt"); }
    // All pairs of CompleteGraphVertices points on a circle joined by an edge.
    std::string CompleteGraph() const { return Path("complete-100.txt"); }
    std::string Folder() const { return Path("folder"); }
    std::string Fifo() const { return Path("fifo"); }
    // A valid graph of three vertices with mode 000: unreadable unless the test runs as root.
    std::string Unreadable() const { return Path("unreadable.txt"); }
    // A valid graph of three vertices under a name with blanks and Cyrillic letters.
    std::string CyrillicName() const { return Path("мой граф с пробелами.txt"); }
    std::string DanglingLink() const { return Path("dangling-link.txt"); }
    // A sparse file one byte over the largest graph file the program reads.
    std::string Oversized() const { return Path("oversized.txt"); }
    std::string Missing() const { return Path("no-such-file.txt"); }
    static std::string Device() { return "/dev/zero"; }

    static constexpr int CompleteGraphVertices = 100;
    static constexpr int ThreeVertices = 3;

  private:
    std::string Path(const std::string& name) const;
    void Write(const std::string& name, const std::string& bytes);

    QTemporaryDir dir_;
    std::string problem_;
};
