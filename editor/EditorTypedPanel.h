// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/EditorPanel.h"
#include "ui/TButton.h"
#include "ui/TEdit.h"
#include "ui/TLabel.h"

// Every edit of the drawing area typed instead: vertices by number and coordinates, edges by
// their two vertices.
class EditorTypedPanel : public EditorPanel {
  public:
    explicit EditorTypedPanel(TForm& form);

    TLabel* LabelVertex;
    TEdit* EditVertex;
    TLabel* LabelX;
    TEdit* EditX;
    TLabel* LabelY;
    TEdit* EditY;
    TButton* ButtonAddVertex;
    TButton* ButtonMoveVertex;
    TButton* ButtonDeleteVertex;
    TLabel* LabelFrom;
    TEdit* EditFrom;
    TLabel* LabelTo;
    TEdit* EditTo;
    TButton* ButtonToggleEdge;
    TButton* ButtonDeleteSelected;

    // The sizes of the items that flow in rows: a label with its box counts as one.
    std::vector<LayoutSize> Sizes() const;
    void Place(const std::vector<LayoutBox>& boxes, LayoutOffset offset);

  private:
    struct Item {
        TLabel* label;
        TControl* control;
    };
    std::vector<Item> Items() const;
};
