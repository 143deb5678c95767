// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/AlgorithmTraceWindow.h"

#include "algorithms/GraphAlgorithm.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {
// Keeps one algorithm's pseudo-code on screen and marks in it the lines that a step ran. ShowStep
// and ShowIdle replace the step's data, light the whole step through WalkTo(-1), and pass the
// texts to Say, which also raises the screen reader events. Clicks and the Down and Up keys move
// along the walk through WalkTo too. Code lines count from 1, list rows and walk positions from 0.
const QColor LitBackground(255, 236, 160);
constexpr int WalkRows = 7;
} // namespace

// The match ignores case and includes the trailing space, so only a separate first word is cut
// off. Other titles get just their first letter lowered, which keeps capitals further in; an empty
// title is caught before that, as it would leave a bare colon.
QString AlgorithmTraceWindow::TitleOf(const QString& algorithmTitle) {
    const QString word = "Алгоритм ";
    if (algorithmTitle.startsWith(word, Qt::CaseInsensitive))
        return "Ход алгоритма " + algorithmTitle.mid(word.size());
    if (algorithmTitle.isEmpty())
        return "Ход алгоритма";
    return "Ход алгоритма: " + algorithmTitle.left(1).toLower() + algorithmTitle.mid(1);
}

AlgorithmTraceWindow::AlgorithmTraceWindow(const GraphAlgorithm& algorithm)
    : TForm("AlgorithmTraceWindow"), code_(new QListWidget(ClientWidget())),
      walk_(new QListWidget(ClientWidget())), heading_(new QLabel(ClientWidget())),
      sentence_(new QLabel(ClientWidget())) {
    SetRole(FormRole::Accessory);
    SetCaption(TitleOf(QString::fromStdString(algorithm.title)).toStdString());
    OnEscape = [this] { Close(); };
    code_->setObjectName("Pseudocode");
    code_->setAccessibleName("Псевдокод");
    code_->setSelectionMode(QAbstractItemView::NoSelection);
    code_->setFocusPolicy(Qt::TabFocus);
    code_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    int number = 0;
    for (const std::string& line : algorithm.pseudocode)
        code_->addItem(QString("%1  %2").arg(++number, 2).arg(QString::fromStdString(line)));
    walk_->setObjectName("StepLines");
    walk_->setAccessibleName("Строки шага");
    walk_->setFocusPolicy(Qt::TabFocus);
    walk_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // A relaxation line is longer than the window is wide: it wraps rather than hides its verdict.
    walk_->setWordWrap(true);
    walk_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The clicked row serves directly as the walk position, since ShowStep adds one row per walk
    // line in the same order.
    QObject::connect(walk_, &QListWidget::itemClicked, walk_,
                     [this](QListWidgetItem* item) { WalkTo(walk_->row(item)); });
    AddShortcut("Down", [this] { WalkDown(); });
    AddShortcut("Up", [this] { WalkUp(); });
    heading_->setObjectName("StepHeading");
    sentence_->setObjectName("StepSentence");
    sentence_->setWordWrap(true);
    sentence_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    sentence_->setFocusPolicy(Qt::TabFocus);
    // Room for five lines is reserved, so sentences up to that length do not shift the layout.
    sentence_->setMinimumHeight(sentence_->fontMetrics().lineSpacing() * 5);
    sentence_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* layout = new QVBoxLayout(ClientWidget());
    layout->addWidget(code_, 1);
    // The code keeps the room: the walk shows a few lines around the current one.
    walk_->setMaximumHeight(walk_->fontMetrics().lineSpacing() * WalkRows);
    layout->addWidget(walk_);
    layout->addWidget(heading_);
    layout->addWidget(sentence_);
    SetBounds(Left(), Top(), PreferredSize.width(), PreferredSize.height());
}

// Restyles every row, so a line lit before goes plain unless it is listed again; a number outside
// the code matches no row.
void AlgorithmTraceWindow::Light(const std::vector<int>& lines) {
    for (int i = 0; i < code_->count(); ++i) {
        QListWidgetItem* item = code_->item(i);
        const bool lit = std::find(lines.begin(), lines.end(), i + 1) != lines.end();
        item->setBackground(lit ? QBrush(LitBackground) : QBrush());
        QFont font = item->font();
        font.setBold(lit);
        item->setFont(font);
        // LitLines reads the state back from this role, not from the colours.
        item->setData(Qt::UserRole, lit);
        item->setData(Qt::AccessibleDescriptionRole, lit ? QString("выполнена") : QString());
    }
    // A walk lights one line at a time, which must be in sight.
    if (lines.size() == 1 && lines.front() >= 1 && lines.front() <= code_->count())
        code_->scrollToItem(code_->item(lines.front() - 1));
}

void AlgorithmTraceWindow::Say(const QString& heading, const QString& sentence) {
    heading_->setText(heading);
    // An unchanged sentence ends here and is not announced again; the heading has been updated by
    // then.
    if (sentence_->text() == sentence)
        return;
    sentence_->setText(sentence);
    sentence_->setAccessibleName(sentence);
    // Qt 6.4 has no live regions: a changed name and an alert make screen readers speak it.
    QAccessibleEvent changed(sentence_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    QAccessibleEvent alert(sentence_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

// A negative position stands for the whole step; any other must be a valid index of walkLines_.
// WalkDown checks the end, and a click can only name an existing row.
void AlgorithmTraceWindow::WalkTo(int position) {
    walkAt_ = position;
    if (position < 0) {
        walk_->setCurrentRow(-1);
        walk_->clearSelection();
        Light(stepLines_);
        return;
    }
    walk_->setCurrentRow(position);
    Light({walkLines_[static_cast<std::size_t>(position)].line});
}

void AlgorithmTraceWindow::WalkDown() {
    // With three walk lines, Down goes from -1 through 0 and 1 to 2 and stays there; an empty walk
    // gives 0 < 0 and stays at -1.
    if (walkAt_ + 1 < static_cast<int>(walkLines_.size()))
        WalkTo(walkAt_ + 1);
}

void AlgorithmTraceWindow::WalkUp() {
    if (walkAt_ >= 0)
        WalkTo(walkAt_ - 1);
}

void AlgorithmTraceWindow::ShowStep(const TraceStep& step, int number, int count) {
    // Both copies must be in place before WalkTo(-1), which lights from stepLines_.
    stepLines_ = step.lines;
    walkLines_ = step.walk;
    walk_->clear();
    for (const TraceLine& line : walkLines_)
        walk_->addItem(QString::fromStdString(line.text));
    WalkTo(-1);
    const QString heading =
        number == 0 ? QString("Начало") : QString("Шаг %1 из %2").arg(number).arg(count);
    Say(heading, QString::fromStdString(step.sentence));
}

void AlgorithmTraceWindow::ShowIdle(const QString& hint) {
    stepLines_.clear();
    walkLines_.clear();
    walk_->clear();
    // With stepLines_ already empty, this unlights every code row.
    WalkTo(-1);
    Say(QString(), hint);
}

// The numbers come out ascending and without repeats, whatever order the step listed them in.
QList<int> AlgorithmTraceWindow::LitLines() const {
    QList<int> lines;
    for (int i = 0; i < code_->count(); ++i)
        if (code_->item(i)->data(Qt::UserRole).toBool())
            lines << i + 1;
    return lines;
}

QStringList AlgorithmTraceWindow::WalkTexts() const {
    QStringList texts;
    for (const TraceLine& line : walkLines_)
        texts << QString::fromStdString(line.text);
    return texts;
}

QString AlgorithmTraceWindow::Sentence() const {
    return sentence_->text();
}

QString AlgorithmTraceWindow::Heading() const {
    return heading_->text();
}
