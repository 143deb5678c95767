// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/EditorLayout.h"
#include "ui/TControl.h"
#include "ui/TForm.h"

#include <memory>
#include <string>
#include <vector>

// A group of the editor window's controls that is laid out together. Its controls belong to the
// window's client area like any other, so Tab visits them in reading order with the rest.
class EditorPanel {
  public:
    explicit EditorPanel(TForm& form) : form_(form) {}
    EditorPanel(const EditorPanel&) = delete;
    EditorPanel& operator=(const EditorPanel&) = delete;

  protected:
    template <class T> T* Make(const std::string& name) {
        auto control = std::make_unique<T>(&form_, name);
        T* raw = control.get();
        controls_.push_back(std::move(control));
        return raw;
    }
    // Puts the control in the box, moved by the window's scroll offset.
    static void Put(TControl* control, const LayoutBox& box, LayoutOffset offset) {
        control->SetBounds(box.left - offset.x, box.top - offset.y, box.width, box.height);
    }

  private:
    TForm& form_;
    std::vector<std::unique_ptr<TControl>> controls_;
};
