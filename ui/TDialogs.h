#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Message boxes of the program: information (OK), error reports (OK), and questions of the
// custom kind (no icon, Yes and No, Yes the default and No on Escape).
enum class TMsgDlgType { Information, Error, Custom };
enum class TMsgDlgButtons { OK, YesNo, YesNoCancel };
enum class TModalResult { OK, Yes, No, Cancel };

// Which file dialog to show: one that picks an existing file, or one that names a file to write
// (and asks before replacing one).
enum class TFileDialogKind { Open, Save };

// The one replaceable service behind MessageDlg and InputBox. The real one shows Qt's dialogs;
// tests install a scripted one that records every box and gives planned answers.
class TDialogService {
  public:
    virtual ~TDialogService() = default;
    virtual TModalResult ShowMessage(const std::string& text, TMsgDlgType type,
                                     TMsgDlgButtons buttons) = 0;
    // No value when the user cancels.
    virtual std::optional<std::string> AskText(const std::string& caption,
                                               const std::string& prompt,
                                               const std::string& defaultText) = 0;
    // The path the user chose, or no value when the dialog is cancelled.
    virtual std::optional<std::string> AskFileName(TFileDialogKind kind, const std::string& caption,
                                                   const std::string& suggested);
};

TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons);
// The text the user typed, or the default text when the box is cancelled.
std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& defaultText);

// The file the user chose in a file dialog, or no value when cancelled.
std::optional<std::string> FileDialog(TFileDialogKind kind, const std::string& caption,
                                      const std::string& suggested);

// Installs a service (the toolkit owns it) and returns the previous one's ownership.
std::unique_ptr<TDialogService> SetDialogService(std::unique_ptr<TDialogService> service);
TDialogService& DialogService();

// The caption of custom message boxes.
void SetApplicationTitle(const std::string& title);
const std::string& ApplicationTitle();

class TRealDialogService : public TDialogService {
  public:
    TModalResult ShowMessage(const std::string& text, TMsgDlgType type,
                             TMsgDlgButtons buttons) override;
    std::optional<std::string> AskText(const std::string& caption, const std::string& prompt,
                                       const std::string& defaultText) override;
    std::optional<std::string> AskFileName(TFileDialogKind kind, const std::string& caption,
                                           const std::string& suggested) override;
};

// A dialog as the scripted service saw it.
struct TDialogRecord {
    enum class Kind { Message, Input, File };
    Kind kind = Kind::Message;
    TMsgDlgType type = TMsgDlgType::Information;
    TMsgDlgButtons buttons = TMsgDlgButtons::OK;
    std::string caption;
    std::string text;
    std::string defaultText;
    // File dialogs: which kind.
    TFileDialogKind fileKind = TFileDialogKind::Open;
};

class TScriptedDialogService : public TDialogService {
  public:
    // Planned answers, used in order; a message box without a plan answers OK (or No to a
    // question), an input box without a plan is cancelled.
    void PlanAnswer(TModalResult answer) { answers_.push_back(answer); }
    void PlanInput(std::optional<std::string> text) { inputs_.push_back(std::move(text)); }
    // A file dialog without a plan is cancelled.
    void PlanFileName(std::optional<std::string> path) { files_.push_back(std::move(path)); }

    const std::vector<TDialogRecord>& Records() const { return records_; }
    std::vector<std::string> MessageTexts() const;
    void Clear();

    TModalResult ShowMessage(const std::string& text, TMsgDlgType type,
                             TMsgDlgButtons buttons) override;
    std::optional<std::string> AskText(const std::string& caption, const std::string& prompt,
                                       const std::string& defaultText) override;
    std::optional<std::string> AskFileName(TFileDialogKind kind, const std::string& caption,
                                           const std::string& suggested) override;

  private:
    std::vector<TDialogRecord> records_;
    std::vector<TModalResult> answers_;
    std::vector<std::optional<std::string>> inputs_;
    std::vector<std::optional<std::string>> files_;
    std::size_t nextAnswer_ = 0;
    std::size_t nextInput_ = 0;
    std::size_t nextFile_ = 0;
};
