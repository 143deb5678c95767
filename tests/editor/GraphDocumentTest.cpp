// SPDX-License-Identifier: GPL-3.0-or-later
// Edits of the graph editor's document: what each does, and undo and redo over sequences of them.
#include "editor/GraphDocument.h"
#include "editor/GraphFileWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// The kinds of step a sequence is made of. RunStep turns each into one call on the document; Save
// only marks the current state as saved and writes no file.
enum class Op { Add, Move, DeleteVertex, AddEdge, DeleteEdge, Toggle, Undo, Redo, Save };

// One step and what must hold after it. The meaning of a, b and c depends on the operation: Add
// takes x and y, Move a vertex number and then x and y, the two deletions a number in a, and the
// edge operations two vertex numbers. Undo, Redo and Save read none of them.
struct Step {
    Op op;
    double a = 0;
    double b = 0;
    double c = 0;
    // Done for the edits; for Undo and Redo, Done when something was undone or redone, else
    // Unchanged.
    EditResult result = EditResult::Done;
    // The file the graph would save to after the step, its line feeds written as "|".
    const char* file = "";
    // True by default, so the rows spell out only the states that count as saved.
    bool modified = true;
};

// A starting graph and the steps run on it in order. The edges stand before the vertices here, the
// reverse of what Replace is given.
struct SequenceCase {
    const char* name;
    std::vector<GraphEdgeRecord> startEdges;
    std::vector<EditorVertex> startVertices;
    std::vector<Step> steps;
};

// Puts the whole graph on one line for comparison: "2 1|0 0|3 4|1 2|" is two vertices and one
// edge, the points (0, 0) and (3, 4), then the edge from 1 to 2.
std::string Compact(const GraphDocument& document) {
    std::string text = WriteGraphFile(document.Graph());
    std::replace(text.begin(), text.end(), '\n', '|');
    return text;
}

EditResult RunStep(GraphDocument& document, const Step& step) {
    // Step holds vertex and edge numbers as doubles beside the coordinates; the cast turns 2.0
    // back into 2.
    const auto whole = [](double v) { return static_cast<int>(v); };
    switch (step.op) {
    case Op::Add:
        return document.AddVertex(step.a, step.b);
    case Op::Move:
        return document.MoveVertex(whole(step.a), step.b, step.c);
    case Op::DeleteVertex:
        return document.DeleteVertex(whole(step.a));
    case Op::AddEdge:
        return document.AddEdge(whole(step.a), whole(step.b));
    case Op::DeleteEdge:
        return document.DeleteEdge(whole(step.a));
    case Op::Toggle:
        return document.ToggleEdge(whole(step.a), whole(step.b));
    case Op::Undo:
        // Undo and Redo answer with a bool, mapped here so that a row can state every outcome as
        // an EditResult.
        return document.Undo() ? EditResult::Done : EditResult::Unchanged;
    case Op::Redo:
        return document.Redo() ? EditResult::Done : EditResult::Unchanged;
    case Op::Save:
        document.MarkSaved();
        return EditResult::Done;
    }
    return EditResult::Unchanged;
}

constexpr EditResult Unchanged = EditResult::Unchanged;
constexpr double Inf = std::numeric_limits<double>::infinity();

// In the second sequence, deleting vertex 2 drops the edges 1 2, 2 3 and 2 2. Vertex 3 becomes 2,
// so 3 1 is now 2 1 and 1 3 is now 1 2. In the last one, the new Add after an Undo discards the
// branch that held the saved state, so the document stays modified even when its text equals the
// saved one.
const std::vector<SequenceCase> Sequences = {
    {"adding, undoing all and redoing all",
     {},
     {},
     {
         {Op::Add, 0, 0, 0, EditResult::Done, "1 0|0 0|"},
         {Op::Add, 3, 4, 0, EditResult::Done, "2 0|0 0|3 4|"},
         {Op::AddEdge, 1, 2, 0, EditResult::Done, "2 1|0 0|3 4|1 2|"},
         {Op::Undo, 0, 0, 0, EditResult::Done, "2 0|0 0|3 4|"},
         {Op::Undo, 0, 0, 0, EditResult::Done, "1 0|0 0|"},
         {Op::Undo, 0, 0, 0, EditResult::Done, "0 0|", false},
         {Op::Undo, 0, 0, 0, Unchanged, "0 0|", false},
         {Op::Redo, 0, 0, 0, EditResult::Done, "1 0|0 0|"},
         {Op::Redo, 0, 0, 0, EditResult::Done, "2 0|0 0|3 4|"},
         {Op::Redo, 0, 0, 0, EditResult::Done, "2 1|0 0|3 4|1 2|"},
         {Op::Redo, 0, 0, 0, Unchanged, "2 1|0 0|3 4|1 2|"},
     }},
    {"a vertex deleted takes its edges, renumbers the rest, and comes back in place",
     {{1, 2}, {2, 3}, {3, 1}, {2, 2}, {1, 3}},
     {{0, 0}, {1, 0}, {2, 0}},
     {
         {Op::DeleteVertex, 2, 0, 0, EditResult::Done, "2 2|0 0|2 0|2 1|1 2|"},
         {Op::Undo, 0, 0, 0, EditResult::Done, "3 5|0 0|1 0|2 0|1 2|2 3|3 1|2 2|1 3|", false},
         {Op::DeleteVertex, 1, 0, 0, EditResult::Done, "2 2|1 0|2 0|1 2|1 1|"},
         {Op::Undo, 0, 0, 0, EditResult::Done, "3 5|0 0|1 0|2 0|1 2|2 3|3 1|2 2|1 3|", false},
         {Op::Redo, 0, 0, 0, EditResult::Done, "2 2|1 0|2 0|1 2|1 1|"},
     }},
    {"toggling removes every record of the pair in either direction, then adds one",
     {{1, 2}, {2, 3}, {2, 1}, {1, 2}},
     {{0, 0}, {1, 0}, {2, 0}},
     {
         {Op::Toggle, 2, 1, 0, EditResult::Done, "3 1|0 0|1 0|2 0|2 3|"},
         {Op::Toggle, 2, 1, 0, EditResult::Done, "3 2|0 0|1 0|2 0|2 3|2 1|"},
         {Op::Undo, 0, 0, 0, EditResult::Done, "3 1|0 0|1 0|2 0|2 3|"},
         {Op::Undo, 0, 0, 0, EditResult::Done, "3 4|0 0|1 0|2 0|1 2|2 3|2 1|1 2|", false},
         {Op::Toggle, 3, 3, 0, EditResult::Done, "3 5|0 0|1 0|2 0|1 2|2 3|2 1|1 2|3 3|"},
     }},
    {"moving, and deleting one edge record",
     {{1, 2}, {1, 2}},
     {{0, 0}, {1, 0}},
     {
         {Op::Move, 2, -1.5, 1e20, EditResult::Done, "2 2|0 0|-1.5 1e+20|1 2|1 2|"},
         {Op::Move, 2, -1.5, 1e20, Unchanged, "2 2|0 0|-1.5 1e+20|1 2|1 2|"},
         {Op::Move, 1, -0.0, 0, EditResult::Done, "2 2|-0 0|-1.5 1e+20|1 2|1 2|"},
         {Op::DeleteEdge, 2, 0, 0, EditResult::Done, "2 1|-0 0|-1.5 1e+20|1 2|"},
         {Op::Undo, 0, 0, 0, EditResult::Done, "2 2|-0 0|-1.5 1e+20|1 2|1 2|"},
         {Op::Undo, 0, 0, 0, EditResult::Done, "2 2|0 0|-1.5 1e+20|1 2|1 2|"},
         {Op::Undo, 0, 0, 0, EditResult::Done, "2 2|0 0|1 0|1 2|1 2|", false},
     }},
    {"refusals record nothing",
     {},
     {{0, 0}},
     {
         {Op::Add, Inf, 0, 0, EditResult::NotFinite, "1 0|0 0|", false},
         {Op::Move, 1, 0, -Inf, EditResult::NotFinite, "1 0|0 0|", false},
         {Op::Move, 2, 0, 0, EditResult::NoSuchVertex, "1 0|0 0|", false},
         {Op::DeleteVertex, 0, 0, 0, EditResult::NoSuchVertex, "1 0|0 0|", false},
         {Op::AddEdge, 1, 2, 0, EditResult::NoSuchVertex, "1 0|0 0|", false},
         {Op::Toggle, 0, 1, 0, EditResult::NoSuchVertex, "1 0|0 0|", false},
         {Op::DeleteEdge, 1, 0, 0, EditResult::NoSuchEdge, "1 0|0 0|", false},
         {Op::Undo, 0, 0, 0, Unchanged, "1 0|0 0|", false},
     }},
    {"saving marks the state; undo past it and back, a new edit loses it for good",
     {},
     {},
     {
         {Op::Add, 1, 1, 0, EditResult::Done, "1 0|1 1|"},
         {Op::Add, 2, 2, 0, EditResult::Done, "2 0|1 1|2 2|"},
         {Op::Save, 0, 0, 0, EditResult::Done, "2 0|1 1|2 2|", false},
         {Op::Undo, 0, 0, 0, EditResult::Done, "1 0|1 1|"},
         {Op::Redo, 0, 0, 0, EditResult::Done, "2 0|1 1|2 2|", false},
         {Op::Undo, 0, 0, 0, EditResult::Done, "1 0|1 1|"},
         {Op::Add, 2, 2, 0, EditResult::Done, "2 0|1 1|2 2|"},
         {Op::Redo, 0, 0, 0, Unchanged, "2 0|1 1|2 2|"},
         {Op::Undo, 0, 0, 0, EditResult::Done, "1 0|1 1|"},
         {Op::Undo, 0, 0, 0, EditResult::Done, "0 0|"},
     }},
};

class GraphDocumentSequence : public testing::TestWithParam<SequenceCase> {};

// One document lives through the whole sequence, so each row builds on those before it. EXPECT
// lets the run go on after a mismatch, and the first step reported is the one to look at.
TEST_P(GraphDocumentSequence, EachStepLeavesTheGraphAndItsState) {
    const SequenceCase& sequence = GetParam();
    GraphDocument document;
    // The starting graph must count as unmodified and leave nothing to undo: the refusals sequence
    // ends with an Undo that finds nothing, and expects modified to be false throughout.
    document.Replace({sequence.startVertices, sequence.startEdges});
    for (std::size_t k = 0; k < sequence.steps.size(); ++k) {
        const Step& step = sequence.steps[k];
        // Steps are numbered from 1 in failure messages, so "step 1" is the first row.
        SCOPED_TRACE("step " + std::to_string(k + 1));
        EXPECT_EQ(RunStep(document, step), step.result);
        EXPECT_EQ(Compact(document), step.file);
        EXPECT_EQ(document.Modified(), step.modified);
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, GraphDocumentSequence, testing::ValuesIn(Sequences),
                         [](const testing::TestParamInfo<SequenceCase>& info) {
                             // GoogleTest takes only letters, digits and underscores here, so
                             // "moving, and deleting one edge record" becomes
                             // "moving__and_deleting_one_edge_record". The names must still differ
                             // after that change.
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// Fills the document to its limit, then checks that one more vertex is refused and the count stays
// put. ASSERT stops the filling at the first failure. The expected message spells out 100, so it
// has to change together with MaxVertices.
TEST(GraphDocument, TheHundredAndFirstVertexIsRefused) {
    GraphDocument document;
    for (int i = 1; i <= MaxVertices; ++i)
        ASSERT_EQ(document.AddVertex(i, 0), EditResult::Done);
    EXPECT_EQ(document.AddVertex(0, 0), EditResult::TooManyVertices);
    EXPECT_EQ(document.Graph().VertexCount(), MaxVertices);
    EXPECT_EQ(EditRefusalText(EditResult::TooManyVertices),
              "В графе может быть не больше 100 вершин: окна не прочтут файл с большим числом");
}

} // namespace
