// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algorithms/RunTrace.h"

#include "ui/TForm.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

struct GraphAlgorithm;
class QLabel;
class QListWidget;

// "Ход алгоритма": the companion of one graph window. It shows the algorithm's pseudo-code with
// the theory page's line numbers, lights the lines that the last press ran, and says in one
// sentence what that press did. Below the code it lists the lines the press ran, one by one with
// their values; Down and Up (or a click) walk through them and light each line in turn, and
// going up past the first lights the whole step again. Screen readers hear each new sentence. An
// accessory form: it shows beside its graph window without taking the keyboard from it, and
// Escape closes it.
class AlgorithmTraceWindow : public TForm {
  public:
    explicit AlgorithmTraceWindow(const GraphAlgorithm& algorithm);

    // "Ход алгоритма: поиск в ширину", and "Ход алгоритма Дейкстры" for a title that is already
    // "Алгоритм …": the word is not said twice.
    static QString TitleOf(const QString& algorithmTitle);

    // The size it opens at where the screen has room.
    static constexpr QSize PreferredSize{380, 520};

    // The step's lines and sentence; step is its number since the start, of count.
    void ShowStep(const TraceStep& step, int number, int count);
    // No run: nothing lit, and a hint how to start one.
    void ShowIdle(const QString& hint);

    // One line further down or up the step's walk.
    void WalkDown();
    void WalkUp();

    // What it shows, for tests: the lit lines, and the walk's texts and current line (-1 while
    // the whole step is lit).
    QList<int> LitLines() const;
    QStringList WalkTexts() const;
    int WalkPosition() const { return walkAt_; }
    QString Sentence() const;
    QString Heading() const;

  private:
    void Light(const std::vector<int>& lines);
    void Say(const QString& heading, const QString& sentence);
    void WalkTo(int position);

    QListWidget* code_;
    QListWidget* walk_;
    std::vector<TraceLine> walkLines_;
    std::vector<int> stepLines_;
    int walkAt_ = -1;
    QLabel* heading_;
    QLabel* sentence_;
};
