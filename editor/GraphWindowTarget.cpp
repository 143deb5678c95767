// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/GraphWindowTarget.h"

#include "editor/TGraphEditor.h"
#include "graph/TGraphWindow.h"
#include "ui/TPopupMenu.h"

namespace {
// Built at the first call, so it is ready whenever start-up code first asks for it.
std::vector<GraphWindowTarget>& Targets() {
    static std::vector<GraphWindowTarget> targets;
    return targets;
}
} // namespace

void SetGraphWindowTargets(std::vector<GraphWindowTarget> targets) {
    // The new list is stored before the chooser is synced. With no editor made yet, storing it is
    // all that happens.
    Targets() = std::move(targets);
    if (TGraphEditor* editor = GraphEditorIfMade())
        editor->SyncWindowChooser();
}

const std::vector<GraphWindowTarget>& GraphWindowTargets() {
    return Targets();
}

void AddGraphEditorMenuItems(const std::vector<TGraphWindow*>& windows) {
    for (TGraphWindow* window : windows) {
        TPopupMenu& menu = *window->PopupMenu();
        if (!menu.Empty())
            menu.AddSeparator();
        // The file name is read when the item is chosen, so the window must still exist then.
        menu.AddItem(EditGraphMenuItem, "Ctrl+E",
                     [window] { OpenGraphEditor(window->Edit1->Text()); });
    }
}
