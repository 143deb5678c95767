// SPDX-License-Identifier: GPL-3.0-or-later
// Opening graph files by name: only regular files are read, and never by waiting.
#include "graph/GraphFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
const std::string Example = "3 2\n0 0\n3 0\n0 4\n1 2\n1 3\n";

bool CannotOpen(const GraphReadResult& result) {
    const auto* error = std::get_if<GraphReadError>(&result);
    return error != nullptr && error->kind == GraphReadErrorKind::CannotOpen;
}
} // namespace

class LoadGraphFileTest : public ::testing::Test {
  protected:
    fs::path folder;
    fs::path savedCurrentFolder;

    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("dstutor-graphs-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
        savedCurrentFolder = fs::current_path();
    }
    void TearDown() override {
        fs::current_path(savedCurrentFolder);
        fs::remove_all(folder);
    }

    fs::path Write(const std::string& name, const std::string& bytes) {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

TEST_F(LoadGraphFileTest, ReadsARegularFileByTheNameAsTyped) {
    const std::string name = "мой граф с пробелами.txt";
    const fs::path path = Write(name, Example);

    for (const std::string& typed : {path.string(), name, "./" + name}) {
        SCOPED_TRACE(typed);
        fs::current_path(folder);
        const GraphReadResult result = LoadGraphFile(typed, WeightRule::EuclideanEdges);
        const auto* graph = std::get_if<TGraphData>(&result);
        ASSERT_NE(graph, nullptr);
        EXPECT_EQ(graph->n, 3);
        EXPECT_EQ(graph->a[1][3], 4);
        EXPECT_EQ(graph->a[2][3], NoEdgeValue);
    }
    // The name is taken relative to the current folder, not to where the file happens to lie.
    fs::current_path(fs::temp_directory_path());
    EXPECT_TRUE(CannotOpen(LoadGraphFile(name, WeightRule::EuclideanEdges)));
}

TEST_F(LoadGraphFileTest, PassesTheReadersRefusalOn) {
    const fs::path path = Write("bad.txt", "3 2\n0 0\n1,5 0\n");
    const GraphReadResult result = LoadGraphFile(path.string(), WeightRule::UnitEdges);
    const auto* error = std::get_if<GraphReadError>(&result);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->kind, GraphReadErrorKind::InvalidNumber);
    EXPECT_EQ(error->line, 3);
}

TEST_F(LoadGraphFileTest, RefusesWhatIsNotAReadableRegularFile) {
    ASSERT_EQ(::mkdir((folder / "a folder").c_str(), 0700), 0);
    // A file too large to be a graph, made sparse so that it costs no disk.
    const fs::path huge = Write("huge.txt", "");
    fs::resize_file(huge, MaxGraphFileBytes + 1);
    Write("good.txt", Example);

    const std::string names[] = {
        "",
        (folder / "missing.txt").string(),
        (folder / "a folder").string(),
        huge.string(),
        "/dev/null",
        "/dev/zero",
        // Cut at the NUL byte, the name would open good.txt.
        (folder / "good.txt").string() + std::string(1, '\0') + "x",
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(CannotOpen(LoadGraphFile(name, WeightRule::CompleteEuclidean)));
    }
}

TEST_F(LoadGraphFileTest, RefusesAFifoWithoutWaitingForAWriter) {
    const fs::path fifo = folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    auto load = std::async(std::launch::async,
                           [&] { return LoadGraphFile(fifo.string(), WeightRule::UnitEdges); });
    if (load.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        // Opening the writing end lets a reader that waits in open go on, so the test ends.
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
        FAIL() << "the load waited on a FIFO";
    }
    EXPECT_TRUE(CannotOpen(load.get()));
}
