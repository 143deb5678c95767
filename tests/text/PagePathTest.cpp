// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed Windows page paths, mapped onto the program's data folder.
#include "text/PagePath.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

// Gives each test a real folder with a few page files, so the mapping can be checked against names
// as they are stored on disk.
class PagePathTest : public ::testing::Test {
  protected:
    fs::path folder;

    void SetUp() override {
        // The test's own name is part of the path, so tests of this fixture do not share a folder
        // or delete each other's files.
        folder =
            fs::temp_directory_path() /
            ("dstutor-pages-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
        for (const char* name :
             {"Стек.mht", "help.mht", "Поиск в ширинуТ.mht", "структуры данных.mht"})
            std::ofstream(folder / name) << "x";
    }
    void TearDown() override { fs::remove_all(folder); }
};

TEST_F(PagePathTest, MapsTheDataFolderWhateverTheCaseAndSlashes) {
    struct Case {
        const char* path;
        const char* file;
    };
    const Case cases[] = {
        {"C:\\Tavrik\\data\\Стек.mht", "Стек.mht"},
        {"c:\\tavrik\\data\\Стек.mht", "Стек.mht"},
        {"C:/TAVRIK/DATA/стек.MHT", "Стек.mht"},
        {"c:\\tavrik\\data\\СТЕК.mht", "Стек.mht"},
        {"C:\\Tavrik\\data\\HELP.mht", "help.mht"},
        {"c:\\tavrik\\data\\поиск в ширинут.mht", "Поиск в ширинуТ.mht"},
        {"C:\\Tavrik\\data\\структуры данных.mht", "структуры данных.mht"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(MapPagePath(c.path, folder), folder / c.file);
    }
}

// With no file to match, the name is kept as written and joined to the folder, even when the
// folder itself does not exist.
TEST_F(PagePathTest, AMissingNameMapsWhereItWouldBe) {
    EXPECT_EQ(MapPagePath("C:\\Tavrik\\data\\нет такой.mht", folder), folder / "нет такой.mht");
    EXPECT_EQ(MapPagePath("C:\\Tavrik\\data\\x.mht", folder / "missing"),
              folder / "missing" / "x.mht");
}

// Another drive, another root or the bare data folder with no file name after it must come back
// unchanged.
TEST_F(PagePathTest, OtherPathsPassThrough) {
    EXPECT_EQ(MapPagePath("/usr/share/doc/x.mht", folder), fs::path("/usr/share/doc/x.mht"));
    EXPECT_EQ(MapPagePath("D:\\Tavrik\\data\\Стек.mht", folder),
              fs::path("D:\\Tavrik\\data\\Стек.mht"));
    EXPECT_EQ(MapPagePath("C:\\Tavrik\\data\\", folder), fs::path("C:\\Tavrik\\data\\"));
}

// The Cyrillic letters include Ё and Ѐ, which lie outside the main А to Я range; digits, blanks
// and the hyphen stay as they are.
TEST(FoldCaseTest, FoldsLatinAndCyrillicOnly) {
    EXPECT_EQ(FoldCase("ABC Стек ЁЖЯ Ѐ 1-Т"), "abc стек ёжя ѐ 1-т");
}
