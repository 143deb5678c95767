// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TDialogs.h"

#include "ui/FrameReport.h"
#include "ui/ScreenBoxOf.h"
#include "ui/TForm.h"
#include "ui/TScreen.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {
std::unique_ptr<TDialogService>& CurrentService() {
    static std::unique_ptr<TDialogService> service = std::make_unique<TRealDialogService>();
    return service;
}

std::string& Title() {
    static std::string title;
    return title;
}

// Room beside the caption in a window manager's title bar: the window menu, three buttons and
// the bar's own padding.
constexpr int TitleBarButtonsWidth = 120;

// The width a box needs for its caption. The window manager draws it in a title font of its own
// that no program can ask for; the common themes use a bold sans serif of about 10 points, which
// on Debian resolves to DejaVu Sans, wider than the program's own font. A box measured by its own
// font is still too narrow under openbox ("Введите… е число").
int CaptionWidth(const QWidget& box) {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setBold(true);
    const int ownPixels =
        box.font().pixelSize() > 0 ? box.font().pixelSize() : QFontInfo(box.font()).pixelSize();
    font.setPixelSize(qMax(14, ownPixels * 5 / 4));
    return QFontMetrics(font).horizontalAdvance(box.windowTitle()) + TitleBarButtonsWidth;
}

// A message or input box as the student meets it: wide enough for its caption, and its frame
// centred on the screen, not on the window that asked. The frame is taken to be that of the
// program's windows until the window manager has framed the box itself.
template <class Box> class ProgramBox : public Box {
  public:
    using Box::Box;

  protected:
    void showEvent(QShowEvent* event) override {
        // The message box fixes its size here; it is widened after that.
        Box::showEvent(event);
        const int width = qMax(this->width(), CaptionWidth(*this));
        if (width != this->width()) {
            if (this->minimumWidth() == this->maximumWidth())
                this->setFixedWidth(width);
            else
                this->resize(width, this->height());
        }
        Centre(TForm::KnownFrame());
    }

    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override {
        if (MayReportFrame(eventType, message))
            QTimer::singleShot(0, this, [this] { CentreOnceFramed(); });
        return Box::nativeEvent(eventType, message, result);
    }

  private:
    void CentreOnceFramed() {
        if (!this->isVisible() || !this->windowHandle())
            return;
        const QMargins frame = this->windowHandle()->frameMargins();
        if (!frame.isNull() && frame != centredFor_)
            Centre(frame);
    }

    void Centre(const QMargins& frame) {
        centredFor_ = frame;
        const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        const ClientOrigin origin = CentredClient(
            this->width(), this->height(), FrameMarginsOf(frame), ScreenBoxOf(screen->geometry()));
        this->setGeometry(QRect(QPoint(origin.left, origin.top), this->size()));
    }

    // The frame the box was last centred for.
    QMargins centredFor_;
};
} // namespace

// Modal boxes are the toolkit's: the activation that follows their closing runs no handler.
class TModalScope {
  public:
    TModalScope() { Screen().BeginModal({}); }
    ~TModalScope() { Screen().EndModal({}); }
    TModalScope(const TModalScope&) = delete;
    TModalScope& operator=(const TModalScope&) = delete;
};

TModalResult ClosedBoxAnswer(TMsgDlgButtons buttons) {
    switch (buttons) {
    case TMsgDlgButtons::YesNo:
        return TModalResult::No;
    case TMsgDlgButtons::YesNoCancel:
        return TModalResult::Cancel;
    case TMsgDlgButtons::OK:
        break;
    }
    return TModalResult::OK;
}

TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) {
    const TModalScope modal;
    return DialogService().ShowMessage(text, type, buttons);
}

std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& defaultText) {
    const TModalScope modal;
    return DialogService().AskText(caption, prompt, defaultText).value_or(defaultText);
}

std::optional<TFileAnswer> AskFile(const TFileQuestion& question) {
    const TModalScope modal;
    return DialogService().AskFile(question);
}

std::optional<std::string> FileDialog(TFileDialogKind kind, const std::string& caption,
                                      const std::string& suggested) {
    const std::optional<TFileAnswer> answer = AskFile({kind, caption, suggested, {}});
    if (!answer)
        return std::nullopt;
    return answer->path;
}

std::optional<TFileAnswer> TDialogService::AskFile(const TFileQuestion&) {
    return std::nullopt;
}

std::unique_ptr<TDialogService> SetDialogService(std::unique_ptr<TDialogService> service) {
    std::swap(CurrentService(), service);
    return service;
}

TDialogService& DialogService() {
    return *CurrentService();
}

void SetApplicationTitle(const std::string& title) {
    Title() = title;
}
const std::string& ApplicationTitle() {
    return Title();
}

TModalResult TRealDialogService::ShowMessage(const std::string& text, TMsgDlgType type,
                                             TMsgDlgButtons buttons) {
    ProgramBox<QMessageBox> box(QApplication::activeWindow());
    box.setText(QString::fromStdString(text));
    switch (type) {
    case TMsgDlgType::Information:
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle(QStringLiteral("Информация"));
        break;
    case TMsgDlgType::Error:
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(QStringLiteral("Ошибка"));
        break;
    case TMsgDlgType::Custom:
        box.setIcon(QMessageBox::NoIcon);
        box.setWindowTitle(QString::fromStdString(ApplicationTitle()));
        break;
    }
    if (buttons == TMsgDlgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else if (buttons == TMsgDlgButtons::YesNoCancel) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return TModalResult::Yes;
    case QMessageBox::No:
        return TModalResult::No;
    case QMessageBox::Ok:
        return TModalResult::OK;
    case QMessageBox::Cancel:
        return TModalResult::Cancel;
    default:
        return ClosedBoxAnswer(buttons);
    }
}

std::optional<TFileAnswer> TRealDialogService::AskFile(const TFileQuestion& question) {
    const bool save = question.kind == TFileDialogKind::Save;
    QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(question.caption),
                       QString::fromStdString(question.suggested));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filters;
    for (const std::string& filter : question.filters)
        filters << QString::fromStdString(filter);
    if (filters.isEmpty())
        filters = {QStringLiteral("Файлы графов (*.txt)"), QStringLiteral("Все файлы (*)")};
    dialog.setNameFilters(filters);
    if (save) {
        // A name typed without a suffix takes the chosen type's before the dialog asks about
        // replacing a file, so that the question names the file that will be written.
        const auto takeSuffix = [&dialog](const QString& filter) {
            static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
            const QRegularExpressionMatch match = pattern.match(filter);
            dialog.setDefaultSuffix(match.hasMatch() ? match.captured(1) : QString());
        };
        takeSuffix(filters.front());
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, takeSuffix);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return TFileAnswer{dialog.selectedFiles().front().toStdString(),
                       dialog.selectedNameFilter().toStdString()};
}

std::optional<std::string> TRealDialogService::AskText(const std::string& caption,
                                                       const std::string& prompt,
                                                       const std::string& defaultText) {
    ProgramBox<QInputDialog> dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QString::fromStdString(caption));
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setTextValue(QString::fromStdString(defaultText));
    dialog.setInputMode(QInputDialog::TextInput);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue().toStdString();
}
