// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/RunAnnouncer.h"

#include "graph/TGraphWindow.h"
#include "lab/AlgorithmTraceWindow.h"
#include "lab/GraphLab.h"
#include "lab/StateWords.h"
#include "text/CountedText.h"
#include "ui/SpokenNotice.h"

#include <QWidget>

// Turns the run events of one graph window into spoken sentences. Start and reset speak at once,
// while forward and backward presses only restart a zero-interval timer, so presses made in one go
// end in one sentence. That sentence is the visible companion's own, or else the difference
// between the labels kept at the last sentence and the labels now. Every sentence goes through one
// method that also renews those kept labels, so each comparison starts from what was last said.
// The event subscription is the last member initialised, after everything its handler uses.
RunAnnouncer::RunAnnouncer(TGraphWindow& window, const GraphLab& lab)
    : QObject(window.ClientWidget()), window_(window), lab_(lab),
      notice_(new SpokenNotice(window.ClientWidget())), said_(Labels()),
      runEvents_(window.RunEvents.Connect([this](GraphRunEvent event) { RunChanged(event); })) {
    // A single shot at interval 0 fires once control is back in the event loop; starting it again
    // before that replaces the pending shot, so ten presses from one handler give one sentence.
    presses_.setSingleShot(true);
    presses_.setInterval(0);
    connect(&presses_, &QTimer::timeout, this, [this] { SayPresses(); });
    window_.AddShortcut(StateKey, [this] { SayState(); });
    // The state labels are read by Tab too, after the window's controls and top to bottom; a
    // label shows no mark of its own while it has the focus, only the window's focus ring.
    std::vector<TControl*> labels;
    for (TLabel* label : window_.StateLabels()) {
        label->Widget()->setFocusPolicy(Qt::TabFocus);
        labels.push_back(label);
    }
    window_.SetTabGroup(window_.Memo1, labels);
}

RunAnnouncer::~RunAnnouncer() = default;

std::vector<std::string> RunAnnouncer::Labels() const {
    std::vector<std::string> labels;
    for (const TLabel* label : window_.StateLabels())
        labels.push_back(label->Caption());
    return labels;
}

// Empty when there is no companion or it is hidden; callers take that as the sign to speak from
// the labels instead.
QString RunAnnouncer::CompanionSentence() const {
    const AlgorithmTraceWindow* companion = lab_.TraceWindow();
    return companion != nullptr && companion->Visible() ? companion->Sentence() : QString();
}

QString RunAnnouncer::GraphWords() const {
    const TGraphData& graph = window_.Graph();
    if (graph.n == 0)
        return "граф не загружен";
    return "граф: " +
           QString::fromStdString(CountedText(graph.n, "вершина", "вершины", "вершин") + ", " +
                                  CountedText(graph.m, "ребро", "ребра", "рёбер"));
}

void RunAnnouncer::RunChanged(GraphRunEvent event) {
    switch (event) {
    case GraphRunEvent::Reset:
        // A press still waiting belongs to the run that has just ended and must not be spoken
        // after the new graph.
        presses_.stop();
        Say(GraphWords());
        break;
    case GraphRunEvent::Started: {
        presses_.stop();
        const QString sentence = CompanionSentence();
        Say(sentence.isEmpty() ? "начало: " + QString::fromStdString(WholeStateWords(Labels()))
                               : sentence);
        break;
    }
    case GraphRunEvent::Stepped:
        steppedBack_ = false;
        presses_.start();
        break;
    case GraphRunEvent::SteppedBack:
        // The last press before the timer fires decides whether the sentence begins with "назад".
        steppedBack_ = true;
        presses_.start();
        break;
    case GraphRunEvent::Solved:
        // The window's own message box says that the run has ended.
        break;
    }
}

void RunAnnouncer::SayPresses() {
    QString sentence = CompanionSentence();
    if (sentence.isEmpty()) {
        const std::string change = StateChangeWords(said_, Labels());
        sentence =
            QString("шаг %1: %2")
                .arg(window_.Steps())
                .arg(change.empty() ? QString("без изменений") : QString::fromStdString(change));
    }
    Say(steppedBack_ ? "назад, " + sentence : sentence);
}

void RunAnnouncer::SayState() {
    const std::vector<std::string> labels = Labels();
    Say(labels.empty() ? GraphWords() : QString::fromStdString(WholeStateWords(labels)));
}

void RunAnnouncer::Say(const QString& sentence) {
    said_ = Labels();
    notice_->Say(sentence);
}

QString RunAnnouncer::Said() const {
    return notice_->Said();
}

RunAnnouncer* AnnouncerOf(const TGraphWindow* window) {
    // The constructor makes the client widget the parent, so the announcer is among its direct
    // children. The class has no Q_OBJECT, hence dynamic_cast and not qobject_cast.
    for (QObject* child : window->ClientWidget()->children())
        if (auto* announcer = dynamic_cast<RunAnnouncer*>(child))
            return announcer;
    return nullptr;
}
