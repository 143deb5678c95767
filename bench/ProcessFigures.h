// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// What a benchmark child measures about itself, and how it tells the driver: one "key value"
// line on standard output per figure.

// CLOCK_MONOTONIC, which the driver and its children share.
std::int64_t MonotonicNanoseconds();

// The resident set of this process (VmRSS), in kibibytes; 0 when /proc cannot tell.
long ResidentKibibytes();

// The resident sets of this process and of every process descended from it, summed, in
// kibibytes: the web engine's helper processes included.
long TreeResidentKibibytes();

// Whether a shared library whose file name contains the given text is mapped into this process.
bool LibraryMapped(const std::string& fileNamePart);

// Writes "key value" and flushes, so that the driver sees the line at once.
void ReportFigure(const std::string& key, const std::string& value);
void ReportFigure(const std::string& key, std::int64_t value);

// The library whose presence means that the web engine has been loaded.
inline constexpr const char* WebEngineLibrary = "libQt6WebEngineCore";
