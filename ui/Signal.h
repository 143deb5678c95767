// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Ends a follower's connection to a signal when it goes: the follower keeps it as a member, so a
// follower that is destroyed is never called again. Moving hands the connection on; a connection
// outliving its signal does nothing.
class Connection {
  public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    Connection(Connection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, {})) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            disconnect_ = std::exchange(other.disconnect_, {});
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (disconnect_)
            std::exchange(disconnect_, {})();
    }

  private:
    std::function<void()> disconnect_;
};

// Tells any number of followers, in the order they connected. A follower may connect or
// disconnect followers (itself included) while it is told: those connected then are told from the
// next emission on, those disconnected are not told again.
template <class... Args> class Signal {
  public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Connection Connect(std::function<void(Args...)> follower) {
        auto slot = std::make_shared<Slot>(Slot{std::move(follower), true});
        slots_->push_back(slot);
        std::weak_ptr<Slots> list = slots_;
        return Connection([list, slot = std::weak_ptr<Slot>(slot)] {
            const std::shared_ptr<Slots> all = list.lock();
            const std::shared_ptr<Slot> one = slot.lock();
            if (!all || !one)
                return;
            one->live = false;
            std::erase(*all, one);
        });
    }

    void operator()(Args... args) const {
        // A copy, so that followers may change the list while they are told.
        const Slots now = *slots_;
        for (const std::shared_ptr<Slot>& slot : now)
            if (slot->live)
                slot->follower(args...);
    }

    std::size_t Followers() const { return slots_->size(); }

  private:
    struct Slot {
        std::function<void(Args...)> follower;
        bool live = true;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;
    std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};
