// SPDX-License-Identifier: GPL-3.0-or-later
// Run events reach every follower in order; a follower that goes is never called again, even when
// it goes while the signal is telling, and a connection may outlive its signal.
#include "ui/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

TEST(Signal, TellsEveryFollowerInOrderUntilItsConnectionEnds) {
    Signal<int> signal;
    std::string heard;
    Connection first = signal.Connect([&](int v) { heard += "a" + std::to_string(v); });
    std::optional<Connection> second =
        signal.Connect([&](int v) { heard += "b" + std::to_string(v); });
    signal(1);
    EXPECT_EQ(heard, "a1b1");
    second.reset();
    signal(2);
    EXPECT_EQ(heard, "a1b1a2");
    EXPECT_EQ(signal.Followers(), 1u);
}

TEST(Signal, AFollowerGoneDuringAnEmissionIsNotToldAgain) {
    Signal<> signal;
    int later = 0;
    std::unique_ptr<Connection> victim;
    Connection killer = signal.Connect([&] { victim.reset(); });
    victim = std::make_unique<Connection>(signal.Connect([&] { ++later; }));
    signal();
    signal();
    EXPECT_EQ(later, 0);
}

TEST(Signal, AFollowerConnectedDuringAnEmissionHearsTheNextOne) {
    Signal<> signal;
    int added = 0;
    std::optional<Connection> late;
    Connection adder = signal.Connect([&] {
        if (!late)
            late = signal.Connect([&] { ++added; });
    });
    signal();
    EXPECT_EQ(added, 0);
    signal();
    EXPECT_EQ(added, 1);
}

TEST(Signal, MovedConnectionsKeepFollowingAndOutliveTheSignal) {
    int told = 0;
    Connection kept;
    {
        Signal<> signal;
        Connection made = signal.Connect([&] { ++told; });
        kept = std::move(made);
        made.Disconnect();
        signal();
        EXPECT_EQ(told, 1);
    }
    kept.Disconnect();
    EXPECT_EQ(told, 1);
}

} // namespace
