// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The program names its pages by fixed Windows paths ("C:\Tavrik\data\Стек.mht"). This maps the
// folder C:\Tavrik\data\ (any letter case, either slash) to the program's data folder and finds
// the file name there without regard to letter case, Cyrillic included. Other paths pass through
// unchanged. A name that is not there maps to where it would be, so the page view reports it.
std::filesystem::path MapPagePath(std::string_view windowsPath,
                                  const std::filesystem::path& dataFolder);

// Lower case of ASCII and Cyrillic letters in UTF-8 text; other characters are kept.
std::string FoldCase(std::string_view utf8);
