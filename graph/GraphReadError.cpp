// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/GraphReadError.h"

#include "text/NumberText.h"
#include "text/RefusedText.h"

std::string GraphReadErrorMessage(const GraphReadError& error, std::string_view fileName) {
    switch (error.kind) {
    case GraphReadErrorKind::CannotOpen:
        break;
    case GraphReadErrorKind::InvalidNumber:
        return "Файл " + std::string(fileName) + ", строка " + IntToStr(error.line) + ": " +
               QuoteRefusedText(error.text, QuoteMarks::Guillemets) + " не является числом";
    case GraphReadErrorKind::VertexCount:
        return "В файле должно быть от 1 до " + IntToStr(MaxVertices) + " вершин";
    case GraphReadErrorKind::VertexOutOfRange:
        return "Строка " + IntToStr(error.line) + ": вершина " + error.text + " вне диапазона 1.." +
               IntToStr(error.vertexCount);
    }
    return "Неверное имя файла или файл не читается";
}
