// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Names a row of the table of graph algorithms (algorithms/GraphAlgorithm.h): the four of the
// graph windows, and after them whatever rows are added, numbered on from SpanningTree.
enum class TraceAlgorithm : int { Dijkstra, BreadthFirst, DepthFirst, SpanningTree };
