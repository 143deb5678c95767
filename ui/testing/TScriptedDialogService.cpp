// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/testing/TScriptedDialogService.h"

std::vector<std::string> TScriptedDialogService::MessageTexts() const {
    std::vector<std::string> texts;
    for (const TDialogRecord& record : records_)
        if (record.kind == TDialogRecord::Kind::Message)
            texts.push_back(record.text);
    return texts;
}

void TScriptedDialogService::Clear() {
    records_.clear();
    answers_.clear();
    inputs_.clear();
    files_.clear();
    nextAnswer_ = 0;
    nextInput_ = 0;
    nextFile_ = 0;
}

TModalResult TScriptedDialogService::ShowMessage(const std::string& text, TMsgDlgType type,
                                                 TMsgDlgButtons buttons) {
    const std::string caption = type == TMsgDlgType::Information ? "Информация"
                                : type == TMsgDlgType::Error     ? "Ошибка"
                                                                 : ApplicationTitle();
    records_.push_back({TDialogRecord::Kind::Message, type, buttons, caption, text, {}});
    if (nextAnswer_ < answers_.size())
        return answers_[nextAnswer_++];
    return ClosedBoxAnswer(buttons);
}

std::optional<TFileAnswer> TScriptedDialogService::AskFile(const TFileQuestion& question) {
    TDialogRecord record{
        TDialogRecord::Kind::File, TMsgDlgType::Custom, TMsgDlgButtons::OK, question.caption, {},
        question.suggested,        question.kind,       question.filters};
    records_.push_back(std::move(record));
    if (nextFile_ >= files_.size())
        return std::nullopt;
    std::optional<TFileAnswer> answer = files_[nextFile_++];
    if (answer && answer->filter.empty() && !question.filters.empty())
        answer->filter = question.filters.front();
    return answer;
}

std::optional<std::string> TScriptedDialogService::AskText(const std::string& caption,
                                                           const std::string& prompt,
                                                           const std::string& defaultText) {
    records_.push_back({TDialogRecord::Kind::Input, TMsgDlgType::Custom, TMsgDlgButtons::OK,
                        caption, prompt, defaultText});
    if (nextInput_ < inputs_.size())
        return inputs_[nextInput_++];
    return std::nullopt;
}
