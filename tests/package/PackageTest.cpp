// SPDX-License-Identifier: GPL-3.0-or-later
// The Debian package as a lab machine gets it. The fixture unpacks it into a scratch folder;
// scripts/package-check runs the start-up case again inside a fresh Debian root where the package
// is installed, with DSTUTOR_PACKAGE_ROOT=/.
#include "tests/e2e/XSession.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Both locations are macros fixed when the tests are compiled: the folder where the fixture leaves
// the package and the folder that receives screenshots.
const fs::path PackageDir = DSTUTOR_PACKAGE_DIR;
const std::string Shots = DSTUTOR_SHOTS;

// Chooses the tree to examine. A variable that is unset or empty gives the unpacked copy; with "/"
// a file such as usr/bin/dstutor is looked for in the running system.
fs::path Root() {
    if (const char* root = std::getenv("DSTUTOR_PACKAGE_ROOT"); root && *root)
        return root;
    return PackageDir / "root";
}

// Reads in binary mode, so the bytes arrive unchanged. A file that cannot be opened gives an empty
// string and no error, so callers have to notice emptiness themselves.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every case needs the package: it is skipped when the fixture could not build one on this
// machine, and fails when the fixture built none for another reason.
class Package : public testing::Test {
  protected:
    void SetUp() override {
        // The marker file is tested first, since skipping leaves SetUp before the assertion below
        // could turn a missing tool into a failure. When a root is given from outside, the marker
        // says nothing about it and is ignored.
        if (std::getenv("DSTUTOR_PACKAGE_ROOT") == nullptr &&
            fs::exists(PackageDir / "missing-tool"))
            GTEST_SKIP() << "no package was built: " << ReadFile(PackageDir / "missing-tool");
        ASSERT_TRUE(fs::is_directory(Root() / "usr")) << "no package unpacked at " << Root();
    }
};

// The status is what pclose returns, a wait status and not a plain exit code: on Linux an exit
// code of 1 arrives as 256. Compare it with 0 for success. It stays -1 when the command could not
// be started.
struct CommandResult {
    int status = -1;
    std::string output;
};

// Runs a shell command line, its standard error joined to its output.
CommandResult RunCommand(const std::string& command) {
    CommandResult result;
    // The redirection is appended to the end of the line, so in a line of several commands it
    // would apply to the last one.
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return result;
    std::array<char, 4096> buffer;
    std::size_t read;
    // Reads until the command closes its output. Stopping earlier could end the command with a
    // broken pipe and spoil the status collected next.
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        result.output.append(buffer.data(), read);
    result.status = ::pclose(pipe);
    return result;
}

// Asks the shell whether it can find the tool, without starting it. The name goes into the line
// unquoted, so it must be a plain command name.
bool ToolPresent(const std::string& tool) {
    return RunCommand("command -v " + tool).status == 0;
}

// Single quotes keep blanks and dollar signs in a path from being interpreted by the shell. The
// path itself must not contain a single quote.
std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// The keys of the [Desktop Entry] group.
std::map<std::string, std::string> DesktopEntry(const fs::path& file) {
    std::map<std::string, std::string> keys;
    std::istringstream in(ReadFile(file));
    std::string line;
    bool inEntry = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '[') {
            // A new group header switches reading on or off, so that keys such as Name or Exec in
            // another group do not replace those of the main one.
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        // Splits at the first equals sign, so a value may contain more of them. The language
        // suffix stays in the key, as in "Name[ru]". Lines without the sign, such as blank ones,
        // are passed over.
        const std::size_t equals = line.find('=');
        if (inEntry && equals != std::string::npos)
            keys[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return keys;
}

// Both paths are relative on purpose: joining an absolute path to Root() would discard the root
// and look at the running system.
const fs::path DesktopFile = "usr/share/applications/org.dstutor.dstutor.desktop";
const fs::path MetainfoFile = "usr/share/metainfo/org.dstutor.dstutor.metainfo.xml";

TEST_F(Package, HoldsTheProgramItsModuleAndOnePageForEachPageSource) {
    EXPECT_TRUE(fs::is_regular_file(Root() / "usr/bin/dstutor"));
    // The web-page control looks for its module beside the program or in its library folder.
    bool module = false;
    // Searches all folders below usr/lib, because the module's folder depends on the machine's
    // architecture.
    for (const auto& entry : fs::recursive_directory_iterator(Root() / "usr/lib"))
        module = module || entry.path().filename() == "libdstutor_webengine.so";
    EXPECT_TRUE(module);

    // Derives the expected names from the page sources: a source x.html must appear in the package
    // as x.mht. Comparing the two sets catches missing pages as well as stray files.
    std::set<std::string> expected;
    for (const auto& entry : fs::directory_iterator(DSTUTOR_PAGE_SOURCES))
        if (entry.path().extension() == ".html")
            expected.insert(entry.path().stem().string() + ".mht");
    std::set<std::string> packed;
    for (const auto& entry : fs::directory_iterator(Root() / "usr/share/dstutor/data"))
        packed.insert(entry.path().filename().string());
    EXPECT_EQ(packed, expected);
    // Guards against both sets shrinking together, which the comparison alone would accept.
    EXPECT_EQ(packed.size(), 19u);
}

TEST_F(Package, DesktopEntryStartsTheProgramWhereTheDefaultGraphFilesAre) {
    const auto entry = DesktopEntry(Root() / DesktopFile);
    ASSERT_FALSE(entry.empty()) << "no desktop entry at " << DesktopFile;
    // at() throws when a key is absent, which GoogleTest reports as a failure of this test.
    EXPECT_EQ(entry.at("Type"), "Application");
    EXPECT_EQ(entry.at("Exec"), "/usr/bin/dstutor");
    EXPECT_NE(entry.at("Categories").find("Education;"), std::string::npos);
    EXPECT_EQ(entry.at("Name[ru]"), "Структуры данных");
    EXPECT_FALSE(entry.at("Comment[ru]").empty());

    const std::string path = entry.at("Path");
    EXPECT_EQ(path, "/usr/share/dstutor/samples");
    for (const char* name : {"input.txt", "shirina.txt", "prima.txt"}) {
        SCOPED_TRACE(name);
        // The Path value begins with a slash, so relative_path() strips it before joining;
        // otherwise the samples would be sought in the running system and not under Root().
        EXPECT_TRUE(fs::is_regular_file(Root() / fs::path(path).relative_path() / name));
    }

    const std::string icon = entry.at("Icon");
    const fs::path icons = Root() / "usr/share/icons/hicolor";
    EXPECT_TRUE(fs::is_regular_file(icons / "scalable/apps" / (icon + ".svg")));
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        // A missing or unreadable file gives a null image of size 0 x 0, so this one comparison
        // covers presence, format and size. For 16 the file is under 16x16/apps.
        const QImage image(QString::fromStdString((icons / folder / "apps" / (icon + ".png"))));
        EXPECT_EQ(image.size(), QSize(size, size));
    }
}

// The manual page in English and in Russian, each where man looks for its language, and each
// formatted by man without a warning.
TEST_F(Package, HoldsTheManualPageInEnglishAndRussian) {
    if (!ToolPresent("man"))
        GTEST_SKIP() << "man is not installed";
    const struct {
        const char* path;
        const char* heading;
    } pages[] = {{"usr/share/man/man1/dstutor.1.gz", "SYNOPSIS"},
                 {"usr/share/man/ru/man1/dstutor.1.gz", "СИНТАКСИС"}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.path);
        ASSERT_TRUE(fs::is_regular_file(Root() / page.path));
        const CommandResult result =
            RunCommand("MANWIDTH=80 MAN_KEEP_FORMATTING= man --warnings -l " +
                       Quoted(Root() / page.path) + " | col -b");
        EXPECT_EQ(result.status, 0) << result.output;
        EXPECT_NE(result.output.find(page.heading), std::string::npos) << result.output;
        EXPECT_NE(result.output.find("dstutor trace"), std::string::npos);
        EXPECT_EQ(result.output.find("warning"), std::string::npos) << result.output;
    }
}

// One checking tool and the file it judges. The command is put together as tool, arguments, then
// the quoted file, whose path is relative to Root().
struct Validation {
    const char* tool;
    const char* arguments;
    fs::path file;
};

// GoogleTest finds this function by the argument's type and uses it to show the parameter in its
// messages; without it the struct would appear as raw bytes.
void PrintTo(const Validation& v, std::ostream* out) {
    *out << v.tool << " " << v.file;
}

// Adds parameters to the existing fixture, so that its SetUp still decides on skipping before a
// validator runs.
class PackageValidation : public Package, public testing::WithParamInterface<Validation> {};

TEST_P(PackageValidation, Passes) {
    const Validation& v = GetParam();
    if (!ToolPresent(v.tool))
        GTEST_SKIP() << v.tool << " is not installed";
    const CommandResult result =
        RunCommand(std::string(v.tool) + " " + v.arguments + " " + Quoted(Root() / v.file));
    EXPECT_EQ(result.status, 0) << result.output;
}

INSTANTIATE_TEST_SUITE_P(DesktopFiles, PackageValidation,
                         testing::Values(Validation{"desktop-file-validate", "", DesktopFile},
                                         Validation{"appstreamcli", "validate --no-net --strict",
                                                    MetainfoFile}),
                         [](const testing::TestParamInfo<Validation>& info) {
                             // Readable suffixes for the test names. They go by position and must
                             // follow the order of the values above.
                             return info.index == 0 ? "DesktopEntry" : "Metainfo";
                         });

// What a Debian maintainer checks first: no error and no warning from lintian. Its informational
// tags (hardening hints, sample files outside /usr/share/doc) are no faults of the package.
TEST_F(Package, PassesLintian) {
    if (std::getenv("DSTUTOR_PACKAGE_ROOT") != nullptr)
        GTEST_SKIP() << "checked on the package file, not on an installed system";
    if (!ToolPresent("lintian"))
        GTEST_SKIP() << "lintian is not installed";
    const CommandResult result =
        RunCommand("lintian --fail-on error,warning " + Quoted(PackageDir / "dstutor.deb"));
    EXPECT_EQ(result.status, 0) << result.output;
    std::istringstream lines(result.output);
    // The report is read as well as the exit status, so each offending line appears as its own
    // failure. Lines beginning with "I: " pass.
    for (std::string line; std::getline(lines, line);)
        EXPECT_FALSE(line.starts_with("E: ") || line.starts_with("W: ")) << line;
}

TEST_F(Package, DependenciesComeFromTheLibrariesThatThePackageLinks) {
    if (std::getenv("DSTUTOR_PACKAGE_ROOT") != nullptr)
        GTEST_SKIP() << "checked on the package file, not on an installed system";
    const CommandResult result =
        RunCommand("dpkg-deb -f " + Quoted(PackageDir / "dstutor.deb") + " Depends");
    ASSERT_EQ(result.status, 0) << result.output;
    // Looks for the names as substrings, so a version condition or a suffix after the name does
    // not matter.
    for (const char* library : {"libc6", "libstdc++6", "libqt6widgets6", "libqt6webenginewidgets6",
                                "qt6-translations-l10n"}) {
        SCOPED_TRACE(library);
        EXPECT_NE(result.output.find(library), std::string::npos) << result.output;
    }
}

// Whether most of the rectangle has the course pages' background colour, which the web engine
// paints only once a page with the course style sheet has loaded.
bool ShowsACoursePage(XSession& x, const QRect& area) {
    // Samples every fourth pixel in both directions. An area of 740 x 420 gives 185 x 105 = 19425
    // samples, of which at least 9713 must match exactly; the remainder leaves room for text and
    // pictures.
    const QImage shot = x.Grab().copy(area);
    const QColor background(0xfb, 0xfa, 0xf6);
    int matching = 0;
    for (int y = 0; y < shot.height(); y += 4)
        for (int xx = 0; xx < shot.width(); xx += 4)
            matching += shot.pixelColor(xx, y) == background;
    return matching * 2 > (shot.height() / 4) * (shot.width() / 4);
}

TEST_F(Package, StartsOutsideTheBuildTreeAndShowsTheMainMenuAndAPage) {
    XSession x(XSession::WindowManager::None);
    ASSERT_TRUE(x.Ready());
    // Starts the packed program with the samples folder, the same one that the desktop entry names
    // as its Path.
    ASSERT_TRUE(x.Start((Root() / "usr/bin/dstutor").string(),
                        (Root() / "usr/share/dstutor/samples").string()));
    const QRect main = x.WaitForWindow("main");
    ASSERT_FALSE(main.isEmpty());
    // A window can exist before it has painted, so the test waits for a black pixel inside the
    // menu before clicking.
    ASSERT_TRUE(
        x.WaitUntil([&] { return x.Pixel(main.topLeft() + QPoint(400, 115)) == QColor(0, 0, 0); }));

    // "СТРУКТУРЫ ДАННЫХ" opens the page of the whole course.
    x.Click(main.topLeft() + QPoint(305 + 95, 50 + 20));
    const QRect page = x.WaitForWindow("structure");
    ASSERT_FALSE(page.isEmpty());
    const QRect browser(page.topLeft() + QPoint(30, 30), QSize(740, 420));
    // Allows a full minute, as the web engine must first start and load the page. A failure here
    // does not end the test, so the screenshot below is still saved and shows what was on the
    // screen.
    EXPECT_TRUE(
        x.WaitUntil([&] { return ShowsACoursePage(x, browser); }, std::chrono::seconds(60)));
    QDir().mkpath(QString::fromStdString(Shots));
    x.Grab().save(QString::fromStdString(Shots + "/package-page.png"));
    EXPECT_TRUE(x.ProgramRunning());
}

} // namespace
