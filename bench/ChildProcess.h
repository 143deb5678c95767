// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One run of a benchmark child: when it was started, and the "key value" lines it printed.
struct ChildRun {
    bool finished = false;
    std::string failure;
    std::int64_t startedNs = 0;
    std::map<std::string, std::string> figures;

    double Number(const std::string& key) const;
    bool Has(const std::string& key) const { return figures.count(key) != 0; }
    // The figure as reported, or an empty text when it was not.
    std::string Text(const std::string& key) const {
        return Has(key) ? figures.at(key) : std::string();
    }
};

// Starts a program in a process group of its own with the given environment, its standard error
// appended to errorLog, and reads its standard output until it closes. A child that has not
// finished within the bound is killed with its group. startedNs is taken just before the fork.
ChildRun RunChild(const std::vector<std::string>& arguments,
                  const std::vector<std::string>& environment, const std::string& errorLog,
                  std::chrono::milliseconds bound);
