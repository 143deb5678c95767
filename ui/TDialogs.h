// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>

// Message boxes of the program: information (OK), error reports (OK), and questions of the
// custom kind (no icon, Yes and No, Yes the default and No on Escape).
enum class TMsgDlgType { Information, Error, Custom };
enum class TMsgDlgButtons { OK, YesNo };
enum class TModalResult { OK, Yes, No, Cancel };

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
};

TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons);
// The text the user typed, or the default text when the box is cancelled.
std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& defaultText);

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
};
