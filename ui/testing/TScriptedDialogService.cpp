// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/testing/TScriptedDialogService.h"

// Answers dialog requests from a script: each request is recorded first, then takes the next
// planned answer of its kind. Messages, text inputs and files have separate queues and cursors, so
// a plan for one kind never shifts another's. Used answers stay in their vectors; only the cursor
// moves on.
std::vector<std::string> TScriptedDialogService::MessageTexts() const {
    std::vector<std::string> texts;
    for (const TDialogRecord& record : records_)
        if (record.kind == TDialogRecord::Kind::Message)
            texts.push_back(record.text);
    return texts;
}

// The cursors must go back together with the queues: one left at 2 would pass over the next two
// answers planned.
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
    TDialogRecord record;
    record.kind = TDialogRecord::Kind::Message;
    record.type = type;
    record.buttons = buttons;
    record.caption = caption;
    record.text = text;
    records_.push_back(std::move(record));
    // Once the plans run out the cursor stays put, so an answer planned later is still the next
    // one used.
    if (nextAnswer_ < answers_.size())
        return answers_[nextAnswer_++];
    return ClosedBoxAnswer(buttons);
}

std::optional<TFileAnswer> TScriptedDialogService::AskFile(const TFileQuestion& question) {
    TDialogRecord record;
    record.kind = TDialogRecord::Kind::File;
    record.type = TMsgDlgType::Custom;
    record.caption = question.caption;
    record.defaultText = question.suggested;
    record.fileKind = question.kind;
    record.filters = question.filters;
    records_.push_back(std::move(record));
    if (nextFile_ >= files_.size())
        return std::nullopt;
    std::optional<TFileAnswer> answer = files_[nextFile_++];
    // Only the copy is filled in; the planned entry keeps its empty filter. The check on the
    // question's list guards front(), which needs an element.
    if (answer && answer->filter.empty() && !question.filters.empty())
        answer->filter = question.filters.front();
    return answer;
}

std::optional<std::string> TScriptedDialogService::AskText(const std::string& caption,
                                                           const std::string& prompt,
                                                           const std::string& defaultText) {
    TDialogRecord record;
    record.kind = TDialogRecord::Kind::Input;
    record.type = TMsgDlgType::Custom;
    record.caption = caption;
    record.text = prompt;
    record.defaultText = defaultText;
    records_.push_back(std::move(record));
    // A planned nullopt uses up a turn: after nullopt and "x", the first box is cancelled and the
    // second gets "x".
    if (nextInput_ < inputs_.size())
        return inputs_[nextInput_++];
    return std::nullopt;
}
