// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/GraphLab.h"

#include "algorithms/GraphAlgorithm.h"
#include "graph/TGraphWindow.h"
#include "lab/AlgorithmTraceWindow.h"
#include "lab/CompanionPlacement.h"
#include "lab/PictureExport.h"
#include "lab/RunAnnouncer.h"
#include "lab/TraceFormat.h"
#include "ui/DecimalSeparator.h"
#include "ui/TDialogs.h"
#include "ui/TPopupMenu.h"
#include "ui/TWebBrowser.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScreen>
#include <QToolTip>

namespace {

const QString PngFilter = "Рисунок PNG (*.png)";
const QString SvgFilter = "Рисунок SVG (*.svg)";
const QString CsvFilter = "Таблица CSV (*.csv)";
const QString RussianCsvFilter = "Таблица CSV для Excel и LibreOffice по-русски (;) (*.csv)";
const QString HtmlFilter = "Страница для печати HTML (*.html)";

// The file box's tip is the whole path of what it names, worked out when the tip is asked for.
class WholePathTip : public QObject {
  public:
    // The edit's widget is the parent, so Qt deletes the filter together with the widget it
    // watches.
    explicit WholePathTip(TEdit* edit) : QObject(edit->Widget()), edit_(edit) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The tip is set before the event travels on to the widget, so the tip about to appear is
        // already the new one. An empty box gets an empty tip, because absoluteFilePath would
        // otherwise be asked about an empty name.
        if (event->type() == QEvent::ToolTip) {
            const QString text = QString::fromStdString(edit_->Text());
            edit_->Widget()->setToolTip(text.isEmpty() ? QString()
                                                       : QFileInfo(text).absoluteFilePath());
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    TEdit* edit_;
};

// Written whole or not at all: a temporary file beside the target takes the bytes and replaces the
// target only once all of them are on the disk, so a failed export leaves an existing file as it
// was and no empty one. An empty text says it worked, else why it did not.
QString WriteFile(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (!write(file)) {
        const QString why = file.errorString();
        file.cancelWriting();
        return why.isEmpty() ? QString("данные не записаны") : why;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

QString WriteBytes(const QString& path, const QByteArray& bytes) {
    return WriteFile(path,
                     [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); });
}

struct SaveFormat {
    QString filter;
    QString suffix;
};

// The file a save dialog chose and the index of its format among those offered.
struct SaveChoice {
    QString path;
    std::size_t format = 0;
};

// Which of the formats a saved name is in: the chosen filter's when the name has its suffix or
// none, else the first whose suffix the name has (two formats may share one), else the chosen
// filter's.
std::size_t FormatOf(const QString& path, const QString& filter,
                     const std::vector<SaveFormat>& formats) {
    const QString suffix = QFileInfo(path).suffix();
    std::size_t chosen = 0;
    for (std::size_t k = 0; k < formats.size(); ++k)
        if (formats[k].filter == filter)
            chosen = k;
    if (suffix.isEmpty() || suffix.compare(formats[chosen].suffix, Qt::CaseInsensitive) == 0)
        return chosen;
    for (std::size_t k = 0; k < formats.size(); ++k)
        if (suffix.compare(formats[k].suffix, Qt::CaseInsensitive) == 0)
            return k;
    return chosen;
}

// Asks where to save, starting in the folder and with the name given. The name is settled before
// anything is written: the dialog adds the format's suffix to a name without one before it asks
// about replacing a file; where a dialog did not, the suffix is added here and the question asked.
std::optional<SaveChoice> AskSave(const QString& caption, const QString& suggested,
                                  const std::vector<SaveFormat>& formats) {
    std::vector<std::string> filters;
    for (const SaveFormat& format : formats)
        filters.push_back(format.filter.toStdString());
    const std::optional<TFileAnswer> answer =
        AskFile({TFileDialogKind::Save, caption.toStdString(),
                 (suggested + "." + formats.front().suffix).toStdString(), filters});
    if (!answer || answer->path.empty())
        return std::nullopt;
    QString path = QString::fromStdString(answer->path);
    const std::size_t format = FormatOf(path, QString::fromStdString(answer->filter), formats);
    if (QFileInfo(path).suffix().isEmpty()) {
        path += "." + formats[format].suffix;
        if (QFileInfo::exists(path) &&
            MessageDlg("Файл " + QDir::toNativeSeparators(path).toStdString() +
                           " уже есть. Заменить его?",
                       TMsgDlgType::Custom, TMsgDlgButtons::YesNo) != TModalResult::Yes)
            return std::nullopt;
    }
    return SaveChoice{path, format};
}

void CannotWrite(const QString& path, const QString& why) {
    MessageDlg("Не удалось записать файл " + QDir::toNativeSeparators(path).toStdString() + ": " +
                   why.toStdString(),
               TMsgDlgType::Error, TMsgDlgButtons::OK);
}

} // namespace

GraphLab::GraphLab(TGraphWindow& window, const GraphAlgorithm& algorithm)
    : QObject(window.ClientWidget()), window_(window), algorithm_(algorithm),
      runEvents_(window.RunEvents.Connect([this](GraphRunEvent event) { RunChanged(event); })) {
    TPopupMenu& menu = *window_.PopupMenu();
    menu.AddItem(StepBackItem, "Shift+F8", [this] { StepBack(); });
    menu.AddItem(StepItem, "F8", [this] { window_.Step(); });
    menu.AddItem(RunItem, "F9", [this] { window_.RunToEnd(); });
    menu.AddSeparator();
    menu.AddItem(TraceWindowItem, "F2", [this] { ShowTraceWindow(); });
    menu.AddSeparator();
    menu.AddItem(OpenItem, "Ctrl+O", [this] { OpenFile(); });
    menu.AddItem(CopyItem, "Ctrl+Shift+C", [this] { CopyPicture(); });
    menu.AddItem(SavePictureItem, "Ctrl+S", [this] { SavePicture(); });
    menu.AddItem(SaveTraceItem, "Ctrl+Shift+S", [this] { SaveTrace(); });
    SetHints();
    if (window_.HasRun())
        Started();
}

// Runs while the graph window's Qt window goes, after the window itself: the connection to its
// run events ends first, so nothing here is told any more.
GraphLab::~GraphLab() = default;

void GraphLab::SetHints() {
    window_.Edit1->Widget()->installEventFilter(new WholePathTip(window_.Edit1));
    window_.Label1->SetHint("имя файла графа: в первой строке n и m, затем n точек (x y) и m "
                            "рёбер (номера двух вершин)");
    window_.Button1->SetHint("прочитать граф из файла и показать его матрицу смежности "
                             "(выбрать файл — Ctrl+O)");
    window_.Button2->SetHint("один шаг алгоритма (F8; шаг назад — Shift+F8)");
    window_.Button4->SetHint("выполнить алгоритм до конца (F9)");
    window_.Button3->SetHint("условие задачи этого окна");
    window_.Button5->SetHint("теория: алгоритм, его псевдокод и разобранный пример");
    window_.StringGrid1->SetHint("матрица смежности графа из файла");
    window_.Memo1->SetHint("что означают цвета и массивы");
    if (TComboBox* chooser = window_.Chooser()) {
        chooser->SetHint("начальная вершина: её выбор начинает алгоритм заново");
        window_.Label4->SetHint("начальная вершина: её выбор начинает алгоритм заново");
    }
    const std::vector<TLabel*> labels = window_.StateLabels();
    for (std::size_t i = 0; i < labels.size() && i < algorithm_.labels.size(); ++i)
        labels[i]->SetHint(algorithm_.labels[i].hint);
}

int GraphLab::Steps() const {
    return window_.Steps();
}

void GraphLab::RunChanged(GraphRunEvent event) {
    switch (event) {
    case GraphRunEvent::Reset:
        trace_.reset();
        pendingTrace_.reset();
        break;
    case GraphRunEvent::Started:
        Started();
        break;
    case GraphRunEvent::Stepped:
    case GraphRunEvent::Solved:
    case GraphRunEvent::SteppedBack:
        break;
    }
    UpdateTraceWindow();
}

void GraphLab::Started() {
    trace_.reset();
    pendingTrace_ = PendingTrace{std::make_unique<TGraphData>(window_.Graph()),
                                 window_.Run().TraceFrom(DecimalSeparator())};
    traceHeader_ = {algorithm_.id, window_.FileName(), pendingTrace_->start.vertex,
                    pendingTrace_->start.separator};
}

const std::optional<RunTrace>& GraphLab::Trace() const {
    if (pendingTrace_) {
        trace_ = BuildRunTrace(algorithm_.id, *pendingTrace_->graph, pendingTrace_->start);
        pendingTrace_.reset();
    }
    return trace_;
}

void GraphLab::StepBack() {
    window_.StepBack();
}

void GraphLab::ShowTraceWindow() {
    if (!traceWindow_) {
        traceWindow_ = std::make_unique<AlgorithmTraceWindow>(algorithm_);
        traceWindow_->SetOwner(&window_);
        // The student keeps working in the graph window, and the step keys work in both.
        traceWindow_->AddShortcut("Shift+F8", [this] { StepBack(); });
        traceWindow_->AddShortcut("F8", [this] { window_.Step(); });
        traceWindow_->AddShortcut("F9", [this] { window_.RunToEnd(); });
        // It goes with its window and comes back with it, unless the student closed it.
        windowShown_ = window_.VisibilityChanged.Connect([this](bool shown) {
            if (!shown) {
                reopenTraceWindow_ = traceWindow_->Visible();
                traceWindow_->Hide();
            } else if (reopenTraceWindow_) {
                PlaceTraceWindow();
                traceWindow_->Show();
            }
        });
        UpdateTraceWindow();
    }
    PlaceTraceWindow();
    traceWindow_->Show();
}

void GraphLab::UpdateTraceWindow() {
    if (!traceWindow_)
        return;
    const std::optional<RunTrace>& trace = Trace();
    if (!trace) {
        traceWindow_->ShowIdle(QString::fromStdString(algorithm_.idleHint));
        return;
    }
    // The window counts the press that says the run has ended as a step, as the trace does.
    const int k = std::min(window_.Steps(), trace->StepCount());
    traceWindow_->ShowStep(trace->steps[static_cast<std::size_t>(k)], k, trace->StepCount());
}

void GraphLab::PlaceTraceWindow() {
    const QWidget* graph = window_.ClientWidget();
    const QScreen* screen = graph->screen() ? graph->screen() : QGuiApplication::primaryScreen();
    CompanionSurroundings around{screen->availableGeometry(), window_.Bounds(), 0, {}};
    around.pictureLeft = graph->mapToGlobal(QPoint(graph->width() / 2, 0)).x();
    for (TLabel* label : window_.StateLabels())
        if (label->Visible())
            around.labels |=
                QRect(label->Widget()->mapToGlobal(QPoint(0, 0)), label->Widget()->size());
    const QRect place = CompanionPlace(around, AlgorithmTraceWindow::PreferredSize);
    traceWindow_->SetBounds(place.left(), place.top(), place.width(), place.height());
}

QString GraphLab::SamplesFolder() {
    const QDir data(QString::fromStdString(TWebBrowser::DataFolder().string()));
    // The samples folder is a sibling of the data folder: cleanPath turns "/x/data/../samples"
    // into "/x/samples". If it is not a directory, the dialog starts in the current folder.
    const QString samples = QDir::cleanPath(data.absoluteFilePath("../samples"));
    return QFileInfo(samples).isDir() ? samples : QDir::currentPath();
}

void GraphLab::OpenFile() {
    const std::optional<TFileAnswer> answer = AskFile({TFileDialogKind::Open,
                                                       "Открыть файл графа",
                                                       SamplesFolder().toStdString(),
                                                       {"Графы (*.txt)", "Все файлы (*)"}});
    if (!answer || answer->path.empty())
        return;
    window_.SetFileName(
        QDir::toNativeSeparators(QString::fromStdString(answer->path)).toStdString());
}

void GraphLab::CopyPicture() {
    const QImage image = PictureImage(window_);
    if (!image.isNull())
        QGuiApplication::clipboard()->setImage(image);
}

// The folder of the graph file the window names, and the file's name without its suffix (the
// window's caption while it names none); the home folder when that folder is not there.
QString GraphLab::SaveStart(const QString& what) const {
    const QFileInfo graph(QString::fromStdString(window_.FileName()));
    const QString folder = !window_.FileName().empty() && graph.absoluteDir().exists()
                               ? graph.absolutePath()
                               : QDir::homePath();
    const QString stem = window_.FileName().empty() ? QString::fromStdString(window_.Caption())
                                                    : graph.completeBaseName();
    return QDir(folder).filePath(stem + " — " + what);
}

void GraphLab::SavePicture() {
    if (PictureArea(window_).isEmpty()) {
        MessageDlg("Рисунка ещё нет: загрузите граф и выберите вершину.", TMsgDlgType::Information,
                   TMsgDlgButtons::OK);
        return;
    }
    const QString step =
        window_.Steps() == 0 ? QString("начало") : QString("шаг %1").arg(window_.Steps());
    const std::optional<SaveChoice> choice =
        AskSave("Сохранить рисунок", SaveStart(step), {{PngFilter, "png"}, {SvgFilter, "svg"}});
    if (!choice)
        return;
    const QString why =
        choice->format == 1
            ? WriteBytes(choice->path, PictureSvg(window_))
            : WriteFile(choice->path, [image = PictureImage(window_)](QIODevice& file) {
                  return image.save(&file, "PNG");
              });
    if (!why.isEmpty())
        CannotWrite(choice->path, why);
}

void GraphLab::SaveTrace() {
    const std::optional<RunTrace>& trace = Trace();
    if (!trace) {
        MessageDlg("Алгоритм ещё не начат: сохранять пока нечего.", TMsgDlgType::Information,
                   TMsgDlgButtons::OK);
        return;
    }
    // The order of the dialog's filters, HTML first.
    enum class TraceForm : std::size_t { Html, Csv, RussianCsv };
    const std::optional<SaveChoice> choice =
        AskSave("Сохранить ход алгоритма", SaveStart("ход алгоритма"),
                {{HtmlFilter, "html"}, {CsvFilter, "csv"}, {RussianCsvFilter, "csv"}});
    if (!choice)
        return;
    std::string text;
    switch (static_cast<TraceForm>(choice->format)) {
    case TraceForm::Html:
        text = TraceHtml(traceHeader_, *trace);
        break;
    case TraceForm::Csv:
        text = TraceCsv(*trace);
        break;
    case TraceForm::RussianCsv:
        text = TraceCsv(*trace, CsvDialect::RussianSpreadsheet);
        break;
    }
    const QString why = WriteBytes(choice->path, QByteArray::fromStdString(text));
    if (!why.isEmpty())
        CannotWrite(choice->path, why);
}

void AttachGraphLabs(const std::vector<GraphWindowEntry>& windows) {
    for (const GraphWindowEntry& entry : windows) {
        if (entry.window == nullptr || entry.algorithm == nullptr || LabOf(entry.window))
            continue;
        // Owned by the window's Qt window, which deletes them with itself.
        const auto* lab = new GraphLab(*entry.window, *entry.algorithm);
        new RunAnnouncer(*entry.window, *lab);
    }
}

GraphLab* LabOf(const TGraphWindow* window) {
    for (QObject* child : window->ClientWidget()->children())
        if (auto* lab = dynamic_cast<GraphLab*>(child))
            return lab;
    return nullptr;
}
