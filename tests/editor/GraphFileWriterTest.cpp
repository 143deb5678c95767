// SPDX-License-Identifier: GPL-3.0-or-later
// A saved graph read back by the graph windows' reader: the same graph under every weight rule.
#include "editor/GraphFileWriter.h"
#include "editor/EditorGraph.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>

#include <cerrno>
#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A coordinate of the kinds a teacher's file or a careless edit brings: whole numbers, short
// decimals, negatives, zeros of both signs, and doubles of any magnitude, whose shortest text
// has an exponent.
double RandomCoordinate(std::mt19937_64& random) {
    // The first draw picks the kind and later draws the value, so one call uses two or more
    // numbers from the generator.
    switch (random() % 6) {
    case 0:
        // The remainder is cast to int before 1000 is taken away, because an unsigned subtraction
        // would wrap. A remainder of 3 gives -997, and the range is -1000 to 1000.
        return static_cast<double>(static_cast<int>(random() % 2001) - 1000);
    case 1:
        // This gives hundredths from -1000 to 1000: a remainder of 99875 becomes -125 and then
        // -1.25.
        return static_cast<double>(static_cast<int>(random() % 200001) - 100000) / 100.0;
    case 2:
        return random() % 2 ? 0.0 : -0.0;
    case 3: {
        // Any finite double at all, subnormals included.
        double value = 0;
        // A random bit pattern may be an infinity or a NaN, which is no coordinate, so the draw
        // repeats until the value is finite.
        do
            value = std::bit_cast<double>(random());
        while (!std::isfinite(value));
        return value;
    }
    case 4: {
        // The exponent is drawn evenly, so tiny and huge values are as likely as middling ones.
        // The product stays below about 1e301 in size and cannot overflow.
        std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
        std::uniform_int_distribution<int> exponent(-300, 300);
        return mantissa(random) * std::pow(10.0, exponent(random));
    }
    default:
        return std::uniform_real_distribution<double>(-1e6, 1e6)(random);
    }
}

// Needs n of at least 1, since the edge ends are taken modulo n. Ends are numbered from 1, there
// are 0 to 149 edges, and loops and repeated edges can occur.
EditorGraph RandomGraph(std::mt19937_64& random, int n) {
    EditorGraph graph;
    for (int i = 0; i < n; ++i)
        graph.vertices.push_back({RandomCoordinate(random), RandomCoordinate(random)});
    const int m = static_cast<int>(random() % 150);
    for (int k = 0; k < m; ++k)
        graph.edges.push_back({1 + static_cast<int>(random() % unsigned(n)),
                               1 + static_cast<int>(random() % unsigned(n))});
    return graph;
}

// Plain == would take 0.0 and -0.0 for equal and so miss a lost sign; comparing the bits demands
// the very same double.
bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The matrix a graph window builds from the graph under its rule, worked out from the records.
std::vector<std::vector<double>> ExpectedMatrix(const EditorGraph& graph, const TGraphData& read,
                                                WeightRule rule) {
    // Vertices count from 1, so row 0 and column 0 exist but stay unused. Distances come from the
    // coordinates in read, which the caller has by then compared with the graph's own.
    const int n = graph.VertexCount();
    std::vector<std::vector<double>> a(std::size_t(n + 1), std::vector<double>(std::size_t(n + 1)));
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            a[i][j] = rule == WeightRule::CompleteEuclidean ? VertexDistance(read, i, j)
                      : rule == WeightRule::EuclideanEdges  ? NoEdgeValue
                                                            : 0.0;
    // The complete rule has already filled the whole matrix, diagonal included, and takes no
    // notice of the edges.
    if (rule != WeightRule::CompleteEuclidean)
        for (const GraphEdgeRecord& edge : graph.edges) {
            const double value =
                rule == WeightRule::EuclideanEdges ? VertexDistance(read, edge.from, edge.to) : 1.0;
            // The value is assigned, not added, to both mirrored cells: under UnitEdges the edges
            // 1 2 and 2 1 together still give 1. A loop such as 3 3 sets a diagonal cell.
            a[edge.from][edge.to] = a[edge.to][edge.from] = value;
        }
    return a;
}

// Writes the graph once and reads that one text under the three rules, then with the editor's own
// reader. A failed ASSERT leaves just this function, so a caller with more work must check
// HasFatalFailure.
void ExpectReadsBack(const EditorGraph& graph) {
    const std::string text = WriteGraphFile(graph);
    // Puts the start of the file into any failure message, cut to 400 characters because a random
    // graph can be long.
    SCOPED_TRACE(text.substr(0, 400));
    for (const WeightRule rule :
         {WeightRule::EuclideanEdges, WeightRule::UnitEdges, WeightRule::CompleteEuclidean}) {
        const GraphReadResult result = ReadGraphFile(text, rule);
        // The message is evaluated just when the assertion fails, which is when the result does
        // hold a GraphReadError, so std::get is valid there.
        ASSERT_TRUE(std::holds_alternative<TGraphData>(result))
            << GraphReadErrorMessage(std::get<GraphReadError>(result), "graph");
        const TGraphData& read = std::get<TGraphData>(result);
        ASSERT_EQ(read.n, graph.VertexCount());
        // Under the complete rule the reader reports no edges, whatever the file lists.
        EXPECT_EQ(read.m, rule == WeightRule::CompleteEuclidean ? 0 : graph.EdgeCount());
        for (int i = 1; i <= read.n; ++i) {
            ASSERT_TRUE(SameBits(read.x[i], graph.Vertex(i).x)) << "x of vertex " << i;
            ASSERT_TRUE(SameBits(read.y[i], graph.Vertex(i).y)) << "y of vertex " << i;
        }
        const auto expected = ExpectedMatrix(graph, read, rule);
        for (int i = 1; i <= read.n; ++i)
            for (int j = 1; j <= read.n; ++j)
                ASSERT_TRUE(SameBits(read.a[i][j], expected[i][j]))
                    << "a[" << i << "][" << j << "]";
    }
    // The matrices cannot show the order of edges or their repeats, so the edge list is compared
    // here as a sequence.
    const auto reopened = ReadEditorGraph(text);
    ASSERT_TRUE(std::holds_alternative<EditorGraph>(reopened));
    EXPECT_EQ(std::get<EditorGraph>(reopened).edges, graph.edges);
}

TEST(GraphFileWriter, RandomGraphsReadBackTheSameUnderEveryRule) {
    // The fixed seed gives the same generator sequence on each run, so a failing round can be
    // repeated.
    std::mt19937_64 random(20261222);
    for (int round = 0; round < 300; ++round) {
        // The first two rounds pin the smallest and largest sizes, 1 and MaxVertices; the rest
        // draw a size between them.
        const int n = round < 2 ? (round == 0 ? 1 : MaxVertices) : 1 + int(random() % MaxVertices);
        ExpectReadsBack(RandomGraph(random, n));
        if (HasFatalFailure())
            return;
    }
}

TEST(GraphFileWriter, CoordinateTexts) {
    struct Case {
        double value;
        const char* text;
    };
    // The texts are the shortest that read back to the same double: one digit is enough for
    // 5e-324, while the largest double needs 17. Exponents carry a sign and at least two digits,
    // as in 1e+20 and -2.5e-07.
    const Case cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {3.0, "3"},
        {-2.5, "-2.5"},
        {0.1, "0.1"},
        {1e20, "1e+20"},
        {-2.5e-7, "-2.5e-07"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CoordinateText(c.value), c.text) << c.text;
}

TEST(GraphFileWriter, LayoutOfTheFile) {
    EditorGraph graph;
    graph.vertices = {{0, 0}, {1.5, -2}, {1e-5, 3}};
    graph.edges = {{1, 2}, {3, 3}, {2, 1}};
    // The counts of vertices and edges come first, then a line for each vertex and for each edge
    // in stored order. The loop 3 3 and the reversed repeat 2 1 are kept as they are.
    EXPECT_EQ(WriteGraphFile(graph), "3 3\n0 0\n1.5 -2\n1e-05 3\n1 2\n3 3\n2 1\n");
}

// Saving over what a teacher's folder may already hold at the name.
enum class Before { Nothing, FileOfMode0640, LinkToFile, DanglingLink, LinkLoop, Folder, NoFolder };

struct SaveCase {
    // Serves as the test's name suffix and as part of its folder name, so it must be unique and
    // hold just letters, digits and underscores.
    const char* name;
    Before before;
    SaveFailure failure;
    // What the name is afterwards, and the mode of the file holding the text (0: no file).
    bool link;
    unsigned mode;
};

// Lets GoogleTest print a failing parameter by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const SaveCase& c) {
    return out << c.name;
}

// A folder of its own for each test, and the umask that the expected modes assume.
class SaveFolder {
  public:
    // umask returns the previous mask, kept for the destructor because the mask belongs to the
    // whole process. Under 022 a file created with 0666 gets 0644. The process id keeps test runs
    // at the same time apart.
    explicit SaveFolder(const std::string& name)
        : mask_(::umask(022)),
          folder_(std::filesystem::temp_directory_path() /
                  ("dstutor-save-" + std::to_string(::getpid()) + "-" + name)) {
        // An earlier run with the same process id may have left its folder, and old entries would
        // spoil the counts of files.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~SaveFolder() {
        std::filesystem::remove_all(folder_);
        ::umask(mask_);
    }
    const std::filesystem::path& Path() const { return folder_; }

  private:
    mode_t mask_;
    std::filesystem::path folder_;
};

// A file that cannot be opened reads as an empty string.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class SaveGraphFileTest : public testing::TestWithParam<SaveCase> {
  protected:
    // Must be declared before folder_, which is a reference into it; members are initialised in
    // order of declaration.
    SaveFolder saveFolder_{GetParam().name};
    const std::filesystem::path& folder_ = saveFolder_.Path();
};

TEST_P(SaveGraphFileTest, ReplacesOnlyTheFileAndKeepsWhatItWas) {
    const SaveCase& c = GetParam();
    const std::filesystem::path name = folder_ / "graph.txt";
    const std::filesystem::path target = folder_ / "real.txt";
    // Differs from the new text below, so reading the file tells which of the two it holds.
    const std::string old = "1 0\n0 0\n";
    const auto write = [&](const std::filesystem::path& file) { std::ofstream(file) << old; };
    switch (c.before) {
    case Before::Nothing:
        break;
    case Before::FileOfMode0640:
        // 0640 differs from the 0644 a new file would get, so a save that dropped the old mode
        // would be noticed.
        write(name);
        ::chmod(name.c_str(), 0640);
        break;
    case Before::LinkToFile:
        write(target);
        ::chmod(target.c_str(), 0604);
        // The link's target is relative and resolves against the link's own folder, not the
        // working directory.
        std::filesystem::create_symlink("real.txt", name);
        break;
    case Before::DanglingLink:
        // real.txt does not exist yet: the save has to create it through the link and leave the
        // link in place.
        std::filesystem::create_symlink("real.txt", name);
        break;
    case Before::LinkLoop:
        // The link names itself, so following it can never reach a file.
        std::filesystem::create_symlink("graph.txt", name);
        break;
    case Before::Folder:
        std::filesystem::create_directory(name);
        break;
    case Before::NoFolder:
        std::filesystem::remove_all(folder_);
        break;
    }
    const std::string text = "2 1\n0 0\n3 4\n1 2\n";
    EXPECT_EQ(SaveGraphFile(name.string(), text), c.failure);
    const bool saved = c.failure == SaveFailure::None;
    // is_symlink looks at the name itself without following it, so a link replaced by a plain file
    // shows up here.
    EXPECT_EQ(std::filesystem::is_symlink(name), c.link);
    if (c.before == Before::NoFolder) {
        EXPECT_FALSE(std::filesystem::exists(folder_));
        return;
    }
    if (c.before == Before::LinkLoop) {
        // Reads the link's own text, since anything that follows the loop would fail.
        EXPECT_EQ(std::filesystem::read_symlink(name), "graph.txt");
        return;
    }
    if (c.mode != 0) {
        EXPECT_EQ(Read(name), saved ? text : old);
        struct stat status {};
        ASSERT_EQ(::stat(name.c_str(), &status), 0);
        // The mask drops the file type bits and keeps the permissions. stat follows links, so for
        // a link this is the mode of real.txt.
        EXPECT_EQ(status.st_mode & 07777, c.mode);
    } else {
        EXPECT_TRUE(std::filesystem::is_directory(name));
    }
    // Nothing is left beside the file.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_))
        ++entries;
    // A link and its target make two entries, otherwise there is one; a leftover temporary file
    // would add another.
    EXPECT_EQ(entries, c.link ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Saving, SaveGraphFileTest,
    testing::Values(SaveCase{"new", Before::Nothing, SaveFailure::None, false, 0644},
                    SaveCase{"again", Before::FileOfMode0640, SaveFailure::None, false, 0640},
                    SaveCase{"link", Before::LinkToFile, SaveFailure::None, true, 0604},
                    SaveCase{"dangling_link", Before::DanglingLink, SaveFailure::None, true, 0644},
                    SaveCase{"link_loop", Before::LinkLoop, SaveFailure::LinkLoop, true, 0},
                    SaveCase{"folder", Before::Folder, SaveFailure::IsFolder, false, 0},
                    SaveCase{"no_folder", Before::NoFolder, SaveFailure::NoFolder, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A save cut off after naming its temporary file leaves "NAME.PID.tmp"; the next save of that
// file removes those of ended processes, and leaves a running one's and other files alone.
TEST(SaveGraphFile, TheNextSaveRemovesWhatACutOffSaveLeft) {
    const SaveFolder saveFolder("stale");
    const std::filesystem::path& folder_ = saveFolder.Path();
    const std::filesystem::path name = folder_ / "graph.txt";
    pid_t ended = 0;
    // Signal 0 delivers nothing and just tests whether the process exists. ESRCH is checked
    // because kill also fails with EPERM for a running process of another user.
    for (pid_t pid = 4000000; pid > 1 && ended == 0; --pid)
        if (::kill(pid, 0) != 0 && errno == ESRCH)
            ended = pid;
    ASSERT_NE(ended, 0);
    const std::string stale = name.string() + "." + std::to_string(ended) + ".tmp";
    // Process 1 runs as long as the system does. An ordinary user may not signal it, yet its file
    // must still count as a running save's.
    const std::string running = name.string() + ".1.tmp";
    // Carries the ended process's id but another file's name, so the id alone must not be enough
    // for removal.
    const std::string other = (folder_ / "other.txt.").string() + std::to_string(ended) + ".tmp";
    for (const std::string& file : {stale, running, other})
        std::ofstream(file) << "2 0\n";
    EXPECT_EQ(SaveGraphFile(name.string(), "1 0\n0 0\n"), SaveFailure::None);
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(running));
    EXPECT_TRUE(std::filesystem::exists(other));
    EXPECT_EQ(Read(name), "1 0\n0 0\n");
}

// A save killed in the middle of its write (here by the file size limit, whose signal ends the
// process as any kill would) leaves the old file whole and nothing beside it.
TEST(SaveGraphFile, ASaveKilledMidwayLeavesNothingBehind) {
    const SaveFolder saveFolder("killed");
    const std::filesystem::path name = saveFolder.Path() / "graph.txt";
    std::ofstream(name) << "1 0\n0 0\n";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The limits are set in a child so that they and the signal spare the test process. If the
    // save did return, _exit would end the child without running the destructor of saveFolder,
    // which would delete the parent's folder.
    if (child == 0) {
        // The 100000 characters go far past the limit of 1000 bytes, so the signal comes during
        // the write. The core limit of 0 stops the signal from leaving a core dump.
        const rlimit size{1000, 1000};
        const rlimit core{0, 0};
        ::setrlimit(RLIMIT_CORE, &core);
        ::setrlimit(RLIMIT_FSIZE, &size);
        SaveGraphFile(name.string(), std::string(100000, '7'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // WTERMSIG has a meaning just for a process ended by a signal, so this is asserted first.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(Read(name), "1 0\n0 0\n");
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(saveFolder.Path()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"graph.txt"});
}

TEST(SaveFailure, EachCauseTellsTheUserWhatToMend) {
    struct Case {
        int error;
        SaveFailure failure;
        const char* text;
    };
    // Several errno values may share one cause, as EACCES and EPERM do, and EIO stands for those
    // without a cause of their own. The texts are compared literally, so a change of wording must
    // be made here too.
    for (const Case& c : {
             Case{EACCES, SaveFailure::NoPermission,
                  "нет прав на запись в эту папку или в этот файл"},
             Case{EPERM, SaveFailure::NoPermission,
                  "нет прав на запись в эту папку или в этот файл"},
             Case{ENOSPC, SaveFailure::NoSpace, "на диске нет места"},
             Case{EDQUOT, SaveFailure::NoSpace, "на диске нет места"},
             Case{EISDIR, SaveFailure::IsFolder, "это имя папки, а не файла"},
             Case{ENOENT, SaveFailure::NoFolder, "нет такой папки"},
             Case{EROFS, SaveFailure::ReadOnlyDisk, "диск доступен только для чтения"},
             Case{ELOOP, SaveFailure::LinkLoop, "ссылки на файл ведут по кругу"},
             Case{EIO, SaveFailure::Other, "ошибка записи"},
         }) {
        EXPECT_EQ(SaveFailureOf(c.error), c.failure) << c.error;
        EXPECT_EQ(SaveFailureText(c.failure), c.text) << c.error;
    }
    // An error number of 0 means success and must not fall into Other.
    EXPECT_EQ(SaveFailureOf(0), SaveFailure::None);
}

} // namespace
