// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graph/GraphRunEvent.h"
#include "ui/Signal.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <string>
#include <vector>

class GraphLab;
class SpokenNotice;
class TGraphWindow;

// Speaks what the run of a graph window does, for a student who cannot see the labels: every
// start, step, step back and load through the screen reader, while the keyboard stays where the
// student left it; and the state in full on a key of its own. With the companion window open it
// says the companion's sentence, otherwise the entries of the state labels that changed. It
// belongs to the graph window's Qt window and goes with it. It also puts the state labels in the
// window's Tab order, after its controls.
class RunAnnouncer : public QObject {
  public:
    RunAnnouncer(TGraphWindow& window, const GraphLab& lab);
    ~RunAnnouncer() override;
    RunAnnouncer(const RunAnnouncer&) = delete;
    RunAnnouncer& operator=(const RunAnnouncer&) = delete;

    // The key that reads the state labels in full.
    static constexpr const char* StateKey = "Ctrl+R";

    void SayState();
    // The last sentence said, for tests.
    QString Said() const;

  private:
    void RunChanged(GraphRunEvent event);
    // Says what the presses since the last sentence changed: a run to the end is one sentence.
    void SayPresses();
    void Say(const QString& sentence);
    std::vector<std::string> Labels() const;
    QString CompanionSentence() const;
    QString GraphWords() const;

    TGraphWindow& window_;
    const GraphLab& lab_;
    SpokenNotice* notice_;
    // The state labels when the last sentence was said.
    std::vector<std::string> said_;
    bool steppedBack_ = false;
    QTimer presses_;
    Connection runEvents_;
};

// A lab's announcer, or null.
RunAnnouncer* AnnouncerOf(const TGraphWindow* window);
