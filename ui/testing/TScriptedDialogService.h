// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/TDialogs.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A dialog as the scripted service saw it.
struct TDialogRecord {
    enum class Kind { Message, Input, File };
    Kind kind = Kind::Message;
    TMsgDlgType type = TMsgDlgType::Information;
    TMsgDlgButtons buttons = TMsgDlgButtons::OK;
    std::string caption;
    std::string text;
    std::string defaultText;
    // File dialogs: which kind, and the file types offered.
    TFileDialogKind fileKind = TFileDialogKind::Open;
    std::vector<std::string> filters;
};

class TScriptedDialogService : public TDialogService {
  public:
    // Planned answers, used in order; a message box without a plan answers OK (or No to a
    // question), an input box without a plan is cancelled.
    void PlanAnswer(TModalResult answer) { answers_.push_back(answer); }
    void PlanInput(std::optional<std::string> text) { inputs_.push_back(std::move(text)); }
    // A file dialog without a plan is cancelled; a path planned without a type was chosen under
    // the first type offered.
    void PlanFileName(std::optional<std::string> path) {
        files_.push_back(path ? std::optional(TFileAnswer{*path, {}}) : std::nullopt);
    }
    void PlanFile(std::optional<TFileAnswer> answer) { files_.push_back(std::move(answer)); }

    const std::vector<TDialogRecord>& Records() const { return records_; }
    std::vector<std::string> MessageTexts() const;
    void Clear();

    TModalResult ShowMessage(const std::string& text, TMsgDlgType type,
                             TMsgDlgButtons buttons) override;
    std::optional<std::string> AskText(const std::string& caption, const std::string& prompt,
                                       const std::string& defaultText) override;
    std::optional<TFileAnswer> AskFile(const TFileQuestion& question) override;

  private:
    std::vector<TDialogRecord> records_;
    std::vector<TModalResult> answers_;
    std::vector<std::optional<std::string>> inputs_;
    std::vector<std::optional<TFileAnswer>> files_;
    std::size_t nextAnswer_ = 0;
    std::size_t nextInput_ = 0;
    std::size_t nextFile_ = 0;
};
