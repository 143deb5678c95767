// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/EditorPanel.h"
#include "ui/TLabel.h"
#include "ui/TListView.h"
#include "ui/TStringGrid.h"

// The graph as lists of its vertices and edge records, and the matrix that the chosen graph
// window will show for it.
class EditorListsPanel : public EditorPanel {
  public:
    explicit EditorListsPanel(TForm& form);

    TLabel* LabelVertices;
    TListView* ListVertices;
    TLabel* LabelEdges;
    TListView* ListEdges;
    TLabel* LabelMatrix;
    TStringGrid* StringGridMatrix;
    TLabel* LabelCounts;

    static LayoutSize Size();
    void Place(const LayoutBox& box, LayoutOffset offset);
    // The matrix grid sizes itself to its cells, as in a graph window, up to the panel's width.
    void FitMatrix();

  private:
    LayoutBox placed_;
    LayoutOffset offset_;
};
