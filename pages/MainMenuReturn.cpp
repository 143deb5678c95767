// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/MainMenuReturn.h"

#include <utility>

namespace {
// Keeps one process-wide callback in a function-local static, built on first use, so setting it
// works even during static initialisation.
std::function<void(MenuBranch)>& Hook() {
    static std::function<void(MenuBranch)> hook;
    return hook;
}
} // namespace

void SetMainMenuReturn(std::function<void(MenuBranch)> hook) {
    Hook() = std::move(hook);
}

void ReturnToMainMenu(MenuBranch branch) {
    if (Hook())
        Hook()(branch);
}
