// SPDX-License-Identifier: GPL-3.0-or-later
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

// What a file dialog asks: its kind and caption, the folder and file it starts with, and the file
// types it offers, as Qt writes them ("Рисунок PNG (*.png)"), the first one chosen at first. With
// no types it offers graph files and all files.
struct TFileQuestion {
    TFileDialogKind kind = TFileDialogKind::Open;
    std::string caption;
    std::string suggested;
    std::vector<std::string> filters;
};
// The file chosen and the type it was chosen under.
struct TFileAnswer {
    std::string path;
    std::string filter;
};

// The one replaceable service behind MessageDlg and InputBox. The real one shows Qt's dialogs;
// tests install a scripted one (ui/testing) that records every box and gives planned answers.
class TDialogService {
  public:
    virtual ~TDialogService() = default;
    virtual TModalResult ShowMessage(const std::string& text, TMsgDlgType type,
                                     TMsgDlgButtons buttons) = 0;
    // No value when the user cancels.
    virtual std::optional<std::string> AskText(const std::string& caption,
                                               const std::string& prompt,
                                               const std::string& defaultText) = 0;
    // The file the user chose, or no value when the dialog is cancelled.
    virtual std::optional<TFileAnswer> AskFile(const TFileQuestion& question);
};

TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons);
// What a box answers when it is closed without a button: No to a question, Cancel where that is
// offered, else OK.
TModalResult ClosedBoxAnswer(TMsgDlgButtons buttons);
// The text the user typed, or the default text when the box is cancelled.
std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& defaultText);

// The file the user chose in a file dialog, or no value when cancelled.
std::optional<TFileAnswer> AskFile(const TFileQuestion& question);
// The same for a graph file: only the path.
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
    std::optional<TFileAnswer> AskFile(const TFileQuestion& question) override;
};
