// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// Which branch of the main menu a page window's back button opens again.
enum class MenuBranch { None, SemiStatic, NonLinear };

// The page windows sit below the main menu and cannot name it: their back buttons go through
// this hook, which start-up points at the main menu once the window set exists.
void SetMainMenuReturn(std::function<void(MenuBranch)> hook);

// Shows the main menu with the given branch open; does nothing before start-up has set the hook.
void ReturnToMainMenu(MenuBranch branch);
