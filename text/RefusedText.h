// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A quoted text holds at most this many bytes of the refused one.
inline constexpr std::size_t QuotedTextBytes = 40;

// The marks around a quoted text: «…» as the graph reader's messages write them, "…" as the
// linear window's.
enum class QuoteMarks { Guillemets, Straight };

// A refused text as a message box quotes it, between the marks: each byte that is not part of
// well-formed UTF-8 (a Windows-1251 file, say) becomes U+FFFD, a character that shows nothing (a
// second byte-order mark, a no-break space, a zero-width space, a control character) is written
// as its code, <U+FEFF>, and a long text is cut at a character boundary to at most
// QuotedTextBytes bytes, followed by an ellipsis, so that a pasted page still gives a box that
// fits the screen.
std::string QuoteRefusedText(std::string_view text, QuoteMarks marks);

// A text of more than maxCharacters characters (a long path) keeps its beginning and its end and
// loses its middle to an ellipsis, so that it still fits a message box.
std::string ShortenInTheMiddle(std::string_view text, std::size_t maxCharacters);

// Length of the well-formed UTF-8 sequence at the start of text, or 0 when there is none.
std::size_t Utf8SequenceLength(std::string_view text);
