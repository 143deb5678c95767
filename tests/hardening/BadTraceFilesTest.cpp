// SPDX-License-Identifier: GPL-3.0-or-later
// Every hostile trace file of the catalogue given to check: what is not a regular file, or too
// large, is refused at once with one line that names it; what an editor may have saved (a
// byte-order mark, Windows-1251, tabs, capitals, Windows line ends) is read; none takes longer
// than a bound.
#include "lab/TraceCommand.h"
#include "tests/hardening/Watchdog.h"
#include "tests/lab/Windows1251Text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

using namespace std::string_literals;

namespace {

// A FIFO that no one writes, or a device that never ends, would never return.
constexpr std::chrono::seconds CheckBound{60};
// Large enough that slow handling of each blank line would show up against CheckBound.
constexpr std::size_t MillionLines = 1'000'000;
// Stays below the 16 MB limit on trace files, so the long line is really read and compared, not
// refused for its size.
constexpr std::size_t TenMegabytes = 10u * 1024 * 1024;

// The hostile trace files, made afresh in a temporary folder beside the graph they are traces of.
class HostileTraces {
  public:
    // Problems are collected in problem_ because a constructor can't report through ASSERT; the
    // test checks Problem() before it uses a file.
    HostileTraces() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("dstutor-hostile-traces-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        Write("triangle.txt", "3 2\n0 0\n3 0\n0 4\n1 2\n1 3\n");
        std::ostringstream out, err;
        // The program writes the reference trace itself, so the good files follow its format
        // without a copy kept here. From vertex 2 the distances to vertices 1, 2 and 3 are 3, 0
        // and 3 + 4 = 7.
        const std::string args[] = {"dijkstra", Path("triangle.txt"), "--start", "2"};
        if (RunTraceCommand(args, '.', out, err) != 0)
            problem_ += "no trace: " + err.str();
        const std::string trace = out.str();
        Write("good.txt", trace);
        Write("bom.txt", "\xEF\xBB\xBF" + trace);
        Write("windows-1251.txt", ToWindows1251(Every(trace, "шаг", "Шаг")));
        // The inner call must run first: it turns the blank after "шаг" into the tab that the
        // outer pattern looks for. The result has capitals and a blank mixed with a tab.
        Write("tabs.txt", Every(Every(trace, " ", "\t"), "шаг\t", "ШАГ \t"));
        Write("crlf.txt", Every(trace, "\n", "\r\n"));
        // The s suffix keeps the NUL bytes, at the first of which a plain C string would end. The
        // literal is split because the letter a is a hex digit and would otherwise be taken into
        // the \xFE escape.
        Write("utf16.txt", "\xFF\xFE"
                           "a\0l\0"s);
        Write("million-blank-lines.txt", std::string(MillionLines, '\n') + trace);
        // The pattern includes "конец", so only the last step's d line is replaced and the earlier
        // steps still match. If the program's trace format changes, the pattern no longer matches,
        // the file stays correct, and the case fails on its exit code.
        Write("ten-megabyte-label.txt",
              Every(trace, "d=3 0 7 \np=2 0 1 \nконец",
                    "d=" + std::string(TenMegabytes, '7') + "\np=2 0 1 \nконец"));
        Write("unreadable.txt", trace);
        Write("oversized.txt", trace);
        // truncate lengthens the file to one byte past the limit without writing the added part,
        // so the file is large in size but takes little disk.
        if (::truncate(Path("oversized.txt").c_str(), static_cast<off_t>(MaxTraceFileBytes) + 1) !=
            0)
            problem_ += "no sparse file; ";
        if (::mkdir(Path("folder").c_str(), 0755) != 0)
            problem_ += "no folder; ";
        if (::mkfifo(Path("fifo").c_str(), 0644) != 0)
            problem_ += "no FIFO; ";
        // Permissions are removed only after the contents are written, since an ordinary user
        // could not open the file for writing afterwards.
        if (::chmod(Path("unreadable.txt").c_str(), 0) != 0)
            problem_ += "no mode 000; ";
        // A symbolic link may be made to a target that does not exist, and nothing here creates
        // no-such-file.txt.
        if (::symlink(Path("no-such-file.txt").c_str(), Path("dangling-link.txt").c_str()) != 0)
            problem_ += "no link; ";
    }
    ~HostileTraces() { std::filesystem::remove_all(folder_); }

    const std::string& Problem() const { return problem_; }

    // A name in the folder; a name with a path (a device) stands for itself.
    std::string Path(const std::string& name) const {
        return name.starts_with("/") ? name : (folder_ / name).string();
    }

  private:
    // The search goes on after the inserted text, so a replacement that contains the pattern, as
    // "\r\n" contains "\n", is not replaced again. The pattern must not be empty, as it would
    // match at every position.
    static std::string Every(std::string text, const std::string& from, const std::string& to) {
        for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
            text.replace(at, from.size(), to);
        return text;
    }

    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream file(Path(name), std::ios::binary);
        file << bytes;
        if (!file)
            problem_ += "cannot write " + name + "; ";
    }

    std::filesystem::path folder_;
    std::string problem_;
};

// A function-local static: the files are made once, when the first test asks for them, and shared
// by all cases. The tests therefore must not change them.
const HostileTraces& Files() {
    static const HostileTraces files;
    return files;
}

enum class RootCase { Runs, SkippedAsRoot };

// In the catalogue below, code 0 stands for a trace that matches, 1 for one that differs and 2 for
// a file that is refused.
struct Catalogued {
    const char* name;
    const char* file;
    int code;
    // The error output with "{file}" for the trace's path, and the start of the output.
    std::string err;
    std::string out;
    RootCase root = RootCase::Runs;
};

// GoogleTest picks this up by argument-dependent lookup and names the case in its output instead
// of dumping the struct.
void PrintTo(const Catalogued& c, std::ostream* out) {
    *out << c.name;
}

const std::string Matches = "{file}: совпадает с программой, шагов после начала: 3.\n";

// Each search starts from the beginning again, so the path put in must not itself contain
// "{file}", or the loop would not end.
std::string Expanded(std::string text, const std::string& file) {
    for (std::size_t at; (at = text.find("{file}")) != std::string::npos;)
        text.replace(at, std::string("{file}").size(), file);
    return text;
}

class BadTraceFiles : public testing::TestWithParam<Catalogued> {};

TEST_P(BadTraceFiles, RefusedAtOnceOrRead) {
    const Catalogued& c = GetParam();
    ASSERT_EQ(Files().Problem(), "");
    // Root is not held back by mode 000 and would read the file, so the expected refusal can't
    // happen there.
    if (c.root == RootCase::SkippedAsRoot && ::geteuid() == 0)
        GTEST_SKIP() << "running as root, which reads a file of mode 000";
    const std::string path = Files().Path(c.file);
    const std::string args[] = {path};
    std::ostringstream out, err;
    int code = -1;
    {
        // The inner block ends the watchdog's life with the check, so that its bound covers the
        // command and not the comparisons after it.
        const Watchdog watchdog(CheckBound, "checking " + path);
        code = RunCheckCommand(args, out, err);
    }
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(err.str(), Expanded(c.err, path));
    // The error output is compared in full but the report only by its start, because the
    // ten-megabyte label is quoted there and the table gives just its first sevens.
    EXPECT_EQ(out.str().substr(0, Expanded(c.out, path).size()), Expanded(c.out, path));
    // Even a runaway line gives a report that fits a terminal.
    EXPECT_LT(out.str().size(), 1024u);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, BadTraceFiles,
    testing::Values(
        Catalogued{"written_by_the_program", "good.txt", 0, "", Matches},
        Catalogued{"byte_order_mark", "bom.txt", 0, "", Matches},
        Catalogued{"windows_1251", "windows-1251.txt", 0,
                   "{file}: файл не в UTF-8, прочитан как Windows-1251\n", Matches},
        Catalogued{"tabs_and_capitals", "tabs.txt", 0, "", Matches},
        Catalogued{"windows_line_ends", "crlf.txt", 0, "", Matches},
        Catalogued{"million_blank_lines", "million-blank-lines.txt", 0, "", Matches},
        Catalogued{"ten_megabyte_label", "ten-megabyte-label.txt", 1, "",
                   "{file}: Шаг 3, d=: программа показывает «d=3 0 7», в ответе «d=777"},
        Catalogued{"utf16", "utf16.txt", 2,
                   "{file}: файл не в UTF-8, а в UTF-16: сохраните его в UTF-8\n", ""},
        Catalogued{"folder", "folder", 2, "{file}: это папка, а не файл хода алгоритма\n", ""},
        Catalogued{"fifo", "fifo", 2, "{file}: это канал (FIFO), а не файл хода алгоритма\n", ""},
        Catalogued{"dev_zero", "/dev/zero", 2, "{file}: это устройство, а не файл хода алгоритма\n",
                   ""},
        Catalogued{"dev_urandom", "/dev/urandom", 2,
                   "{file}: это устройство, а не файл хода алгоритма\n", ""},
        Catalogued{"over_16_megabytes", "oversized.txt", 2,
                   "{file}: файл больше 16 МБ: для файла хода алгоритма это слишком много\n", ""},
        Catalogued{"mode_000", "unreadable.txt", 2, "{file}: нет прав на чтение\n", "",
                   RootCase::SkippedAsRoot},
        Catalogued{"dangling_link", "dangling-link.txt", 2, "{file}: нет такого файла\n", ""},
        Catalogued{"missing", "no-such-file.txt", 2, "{file}: нет такого файла\n", ""}),
    [](const testing::TestParamInfo<Catalogued>& info) { return std::string(info.param.name); });

} // namespace
