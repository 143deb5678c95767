// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/TControl.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QObject;

// Whether the box has a field the user can type in, or offers its items alone.
enum class TComboBoxStyle { DropDown, DropDownList };

// A drop-down list with an edit field. OnChange runs when the user picks an item (the same one
// again included) or types into the field, never when the program sets, clears or fills it, and
// not when the typing ends with Return or the focus leaving.
class TComboBox : public TControl {
  public:
    TComboBox(TForm* owner, const std::string& name);
    ~TComboBox() override;

    std::string Text() const;
    void SetText(const std::string& text);
    void Clear();
    void AddItem(const std::string& item);
    std::vector<std::string> Items() const;
    // A new box has a field; DropDownList takes it away for good.
    void SetStyle(TComboBoxStyle style);
    bool Editable() const;

    // What a user does, for tests and scripted sessions: the same path as real input.
    void UserType(const std::string& text);
    void UserPick(int index);

    std::function<void()> OnChange;

  private:
    void Changed();

    QComboBox* box_;
    bool finishingEdit_ = false;
    std::unique_ptr<QObject> context_;
};
