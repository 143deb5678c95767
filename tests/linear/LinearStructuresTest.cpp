// SPDX-License-Identifier: GPL-3.0-or-later
#include "linear/TBoundedDeque.h"
#include "linear/TBoundedQueue.h"
#include "linear/TBoundedStack.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// Add and Take work the stack's top, the queue's two ends and the deque's right end.
enum class Op { Add, Take, AddLeft, TakeLeft, Test, Reset };
// The common answer of an add. Each structure reports with its own outcome type, and Seen
// translates them so that one Step can describe all three.
enum class Expect { Added, Refused };

// One operation with what it should lead to. The defaults let a script name only the fields its
// operation uses. Perform compares the result of the operation but not contents, which is left to
// the caller, so a Step without contents passed straight to Perform makes no claim about the text.
struct Step {
    Op op;
    int value = 0;
    // The contents text after the step.
    std::string contents{};
    // Takes: the value taken out, nothing from an empty structure.
    std::optional<int> removed{};
    // Test: the answer.
    std::string answer{};
    // Adds: whether a slot was free.
    Expect outcome = Expect::Added;
};

struct Script {
    std::string name;
    std::vector<Step> steps;
};

// A template because the outcome types differ; all it needs is a value named Overflow. Any other
// outcome counts as accepted.
template <class Outcome> Expect Seen(Outcome outcome) {
    return outcome == Outcome::Overflow ? Expect::Refused : Expect::Added;
}

// These overloads give the three structures one vocabulary, so that Perform can be written once.
// An empty optional means that there was nothing to take.
std::optional<int> DoTake(TBoundedStack& s) {
    return s.Pop();
}
std::optional<int> DoTake(TBoundedQueue& s) {
    return s.Take();
}
// The plain take and add of the deque mean its right end; the left end has operations of its own.
std::optional<int> DoTake(TBoundedDeque& s) {
    return s.TakeRight();
}
Expect DoAdd(TBoundedStack& s, int value) {
    return Seen(s.Push(value));
}
Expect DoAdd(TBoundedQueue& s, int value) {
    return Seen(s.Add(value));
}
Expect DoAdd(TBoundedDeque& s, int value) {
    return Seen(s.AddRight(value));
}

// Runs one step and compares what the call itself returns. The checks are non-fatal, so a script
// goes on after a mismatch and later steps may fail as a consequence; the first failure is the one
// to read.
template <class S> void Perform(S& s, const Step& step) {
    switch (step.op) {
    case Op::Add:
        EXPECT_EQ(DoAdd(s, step.value), step.outcome);
        break;
    case Op::Take:
        EXPECT_EQ(DoTake(s), step.removed);
        break;
    case Op::AddLeft:
        // The branch has to be chosen at compile time: the stack and queue are not used with
        // AddLeft, and with a plain if the call would have to compile for them too.
        if constexpr (std::is_same_v<S, TBoundedDeque>) {
            EXPECT_EQ(Seen(s.AddLeft(step.value)), step.outcome);
        } else {
            ADD_FAILURE() << "only the deque has a left end";
        }
        break;
    case Op::TakeLeft:
        if constexpr (std::is_same_v<S, TBoundedDeque>) {
            EXPECT_EQ(s.TakeLeft(), step.removed);
        } else {
            ADD_FAILURE() << "only the deque has a left end";
        }
        break;
    case Op::Test:
        EXPECT_EQ(s.Test(), step.answer);
        break;
    // Returns nothing to compare; its effect shows in the contents and in the operations that
    // follow.
    case Op::Reset:
        s.Reset();
        break;
    }
}

// Gives each script a new structure, so scripts cannot influence each other. After each step it
// compares the full contents text and asks the structure whether its indexes are still valid,
// which can catch a bad index before it shows in the text.
template <class S> void RunScripts(const std::vector<Script>& scripts) {
    for (const Script& script : scripts) {
        SCOPED_TRACE(script.name);
        S structure;
        for (std::size_t i = 0; i < script.steps.size(); ++i) {
            // Counted from 1, so a failure names the step as a reader would count it in the
            // script.
            SCOPED_TRACE("step " + std::to_string(i + 1));
            Perform(structure, script.steps[i]);
            EXPECT_EQ(structure.ContentsText(), script.steps[i].contents);
            EXPECT_TRUE(structure.IndexesValid());
        }
    }
}

// first, first + step, ... for count items, each followed by a blank.
std::string Items(int first, int count, int step) {
    std::string text;
    // Items(100, 3, -1) gives "100 99 98 ", and a count of 0 gives an empty text, the same as an
    // empty structure shows.
    for (int i = 0; i < count; ++i)
        text += std::to_string(first + i * step) + " ";
    return text;
}

// count adds of the values first, first + 1, ..., each accepted; the contents are not checked
// on the way, only after the last one by the caller's next step.
template <class S> void Fill(S& s, Op op, int first, int count) {
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE("add " + std::to_string(i + 1));
        // The outcome is left at its default, Added, so a refused add fails here with its number
        // in the trace.
        Perform(s, Step{.op = op, .value = first + i});
        // A fatal failure leaves only this function; the calling test carries on with a partly
        // filled structure.
        ASSERT_TRUE(s.IndexesValid());
    }
}

// The text that ContentsText gives in place of the items after a refused add.
const std::string Overflow = "ошибка переполнения";

// The contents read from bottom to top, so after adding 5 and 7 the text is "5 7 " and the pop
// returns 7. Test answers "true" while there is something to pop. The extreme values check that
// the sign and all ten digits survive storage and printing.
TEST(BoundedStack, Scripts) {
    RunScripts<TBoundedStack>({
        {"push, pop to empty, pop on empty",
         {{.op = Op::Add, .value = 5, .contents = "5 "},
          {.op = Op::Add, .value = 7, .contents = "5 7 "},
          {.op = Op::Take, .contents = "5 ", .removed = 7},
          {.op = Op::Take, .contents = "", .removed = 5},
          {.op = Op::Take, .contents = "", .removed = std::nullopt},
          {.op = Op::Test, .contents = "", .answer = "false"}}},
        {"test answers",
         {{.op = Op::Test, .contents = "", .answer = "false"},
          {.op = Op::Add, .value = 1, .contents = "1 "},
          {.op = Op::Test, .contents = "1 ", .answer = "true"}}},
        {"reset empties, pushes start at the bottom again",
         {{.op = Op::Add, .value = 1, .contents = "1 "},
          {.op = Op::Add, .value = 2, .contents = "1 2 "},
          {.op = Op::Reset, .contents = ""},
          {.op = Op::Test, .contents = "", .answer = "false"},
          {.op = Op::Take, .contents = "", .removed = std::nullopt},
          {.op = Op::Add, .value = 3, .contents = "3 "}}},
        {"extreme values",
         {{.op = Op::Add, .value = INT_MIN, .contents = "-2147483648 "},
          {.op = Op::Add, .value = INT_MAX, .contents = "-2147483648 2147483647 "},
          {.op = Op::Take, .contents = "-2147483648 ", .removed = INT_MAX}}},
    });
}

// The text runs the other way from the stack's: the newest item stands first and the oldest, next
// to leave, stands last. After adding 1 and 2 it is "2 1 ", a take returns 1, and adding 3 gives
// "3 2 ".
TEST(BoundedQueue, Scripts) {
    RunScripts<TBoundedQueue>({
        {"newest first, oldest leaves, take on empty",
         {{.op = Op::Add, .value = 5, .contents = "5 "},
          {.op = Op::Add, .value = 7, .contents = "7 5 "},
          {.op = Op::Take, .contents = "7 ", .removed = 5},
          {.op = Op::Take, .contents = "", .removed = 7},
          {.op = Op::Take, .contents = "", .removed = std::nullopt},
          {.op = Op::Test, .contents = "", .answer = "false"}}},
        {"adds after takes keep the order",
         {{.op = Op::Add, .value = 1, .contents = "1 "},
          {.op = Op::Add, .value = 2, .contents = "2 1 "},
          {.op = Op::Take, .contents = "2 ", .removed = 1},
          {.op = Op::Add, .value = 3, .contents = "3 2 "},
          {.op = Op::Test, .contents = "3 2 ", .answer = "true"},
          {.op = Op::Take, .contents = "3 ", .removed = 2}}},
        {"reset empties",
         {{.op = Op::Add, .value = 1, .contents = "1 "},
          {.op = Op::Reset, .contents = ""},
          {.op = Op::Take, .contents = "", .removed = std::nullopt},
          {.op = Op::Add, .value = 4, .contents = "4 "},
          {.op = Op::Take, .contents = "", .removed = 4}}},
    });
}

// The contents read from left to right across both halves. Adding 1 and 2 on the right and 3 on
// the left gives "3 1 2 ". The third script empties each end through the opposite one, so an item
// has to be reachable from both sides wherever it was added.
TEST(BoundedDeque, Scripts) {
    RunScripts<TBoundedDeque>({
        {"both ends",
         {{.op = Op::Add, .value = 1, .contents = "1 "},
          {.op = Op::Add, .value = 2, .contents = "1 2 "},
          {.op = Op::AddLeft, .value = 3, .contents = "3 1 2 "},
          {.op = Op::TakeLeft, .contents = "1 2 ", .removed = 3},
          {.op = Op::Take, .contents = "1 ", .removed = 2},
          {.op = Op::Test, .contents = "1 ", .answer = "true"}}},
        {"takes on empty, from either end",
         {{.op = Op::TakeLeft, .contents = "", .removed = std::nullopt},
          {.op = Op::Take, .contents = "", .removed = std::nullopt},
          {.op = Op::Test, .contents = "", .answer = "false"}}},
        {"an item added at one end leaves by the other",
         {{.op = Op::AddLeft, .value = 1, .contents = "1 "},
          {.op = Op::Take, .contents = "", .removed = 1},
          {.op = Op::Add, .value = 2, .contents = "2 "},
          {.op = Op::TakeLeft, .contents = "", .removed = 2},
          {.op = Op::AddLeft, .value = 3, .contents = "3 "},
          {.op = Op::Add, .value = 4, .contents = "3 4 "}}},
        {"reset empties",
         {{.op = Op::AddLeft, .value = 1, .contents = "1 "},
          {.op = Op::Add, .value = 2, .contents = "1 2 "},
          {.op = Op::Reset, .contents = ""},
          {.op = Op::TakeLeft, .contents = "", .removed = std::nullopt},
          {.op = Op::Add, .value = 5, .contents = "5 "}}},
    });
}

// A full stack refuses the next push, shows the overflow error until its next operation, and
// keeps its hundred items.
class FullStack : public ::testing::Test {
  protected:
    // Leaves the stack in the overflow state, the starting point of each check below. A fatal
    // failure here makes GoogleTest skip the test body, so the checks never run on a stack that
    // was not prepared properly.
    void SetUp() override {
        // The expected text on the next line fixes the capacity at 100.
        Fill(stack, Op::Add, 1, TBoundedStack::Capacity);
        ASSERT_EQ(stack.ContentsText(), Items(1, 100, 1));
        Perform(stack, {.op = Op::Add, .value = 999, .outcome = Expect::Refused});
        ASSERT_EQ(stack.ContentsText(), Overflow);
        ASSERT_TRUE(stack.IndexesValid());
    }
    TBoundedStack stack;
};

TEST_F(FullStack, RefusedPushShowsOverflowUntilTheNextOperation) {
    // A repeated push keeps the error, and the other three operations clear it. The test operation
    // brings back all hundred items, and the pop returns 100 and not 999, so the refused value
    // left no mark.
    const std::vector<std::pair<std::string, Step>> next = {
        {"another push",
         {.op = Op::Add, .value = 999, .contents = Overflow, .outcome = Expect::Refused}},
        {"test", {.op = Op::Test, .contents = Items(1, 100, 1), .answer = "true"}},
        {"pop", {.op = Op::Take, .contents = Items(1, 99, 1), .removed = 100}},
        {"reset", {.op = Op::Reset, .contents = ""}},
    };
    for (const auto& [name, step] : next) {
        SCOPED_TRACE(name);
        // Each operation needs the untouched overflow state. On a shared stack the test operation
        // would already have cleared the error, and the pop and reset after it would prove nothing
        // about it.
        TBoundedStack copy = stack;
        Perform(copy, step);
        EXPECT_EQ(copy.ContentsText(), step.contents);
        EXPECT_TRUE(copy.IndexesValid());
    }
}

// A take does not give its slot back: the queue is empty after each pair, yet each add uses up
// another slot, until none is left after a hundred adds.
TEST(BoundedQueue, HundredAddsUseUpTheSlotsUntilReset) {
    TBoundedQueue queue;
    for (int i = 1; i <= 100; ++i) {
        SCOPED_TRACE(i);
        Perform(queue, {.op = Op::Add, .value = i});
        Perform(queue, {.op = Op::Take, .removed = i});
    }
    EXPECT_EQ(queue.Test(), "false");

    // The queue holds nothing at this point and still refuses, so this overflow is about used
    // slots and not about the number of items.
    Perform(queue, {.op = Op::Add, .value = 101, .outcome = Expect::Refused});
    EXPECT_EQ(queue.ContentsText(), Overflow);
    // A take on the empty queue returns nothing but still counts as the next operation, so the
    // error gives way to the empty contents.
    Perform(queue, {.op = Op::Take, .removed = std::nullopt});
    EXPECT_EQ(queue.ContentsText(), "");

    // Brings the slots back into use; without it the first add of the refill would be refused.
    queue.Reset();
    Fill(queue, Op::Add, 1, 100);
    EXPECT_EQ(queue.ContentsText(), Items(100, 100, -1));
    Perform(queue, {.op = Op::Add, .value = 101, .outcome = Expect::Refused});
    EXPECT_EQ(queue.ContentsText(), Overflow);
    // The refused 101 did not push out the oldest item: 1 still leaves first, and 100 down to 2
    // remain.
    Perform(queue, {.op = Op::Take, .removed = 1});
    EXPECT_EQ(queue.ContentsText(), Items(100, 99, -1));
    EXPECT_TRUE(queue.IndexesValid());
}

// The right end fills slots 1 up to 100 and the left end 0 down to -100; a take at an end frees
// its slot again.
TEST(BoundedDeque, EndsFillToTheirLastSlots) {
    TBoundedDeque deque;
    // Puts 102 to 201 on the right, leaving 1 to 101 for the left end, so that each value in the
    // final text tells which end it came from.
    Fill(deque, Op::Add, 102, 100);
    EXPECT_EQ(deque.ContentsText(), Items(102, 100, 1));
    // Refused although the left end is still completely free: the ends do not lend each other
    // slots.
    Perform(deque, {.op = Op::Add, .value = 0, .outcome = Expect::Refused});
    EXPECT_EQ(deque.ContentsText(), Overflow);

    // One item more than on the right, because slot 0 belongs to the left end: 0 down to -100
    // makes 101 slots. Each add goes in front, so the values read 101 down to 1.
    Fill(deque, Op::AddLeft, 1, 101);
    EXPECT_EQ(deque.ContentsText(), Items(101, 101, -1) + Items(102, 100, 1));
    Perform(deque, {.op = Op::AddLeft, .value = 0, .outcome = Expect::Refused});
    EXPECT_EQ(deque.ContentsText(), Overflow);
    Perform(deque, {.op = Op::Add, .value = 0, .outcome = Expect::Refused});

    // A full end accepts one add again as soon as one item leaves it. Here 101 gives way to -1 on
    // the left and 201 to -2 on the right, while the 199 items between them, 100 down to 1 and 102
    // up to 200, keep their places.
    Perform(deque, {.op = Op::TakeLeft, .removed = 101});
    Perform(deque, {.op = Op::AddLeft, .value = -1});
    Perform(deque, {.op = Op::Take, .removed = 201});
    Perform(deque, {.op = Op::Add, .value = -2});
    EXPECT_EQ(deque.ContentsText(), "-1 " + Items(100, 100, -1) + Items(102, 99, 1) + "-2 ");
    EXPECT_TRUE(deque.IndexesValid());
}

} // namespace
