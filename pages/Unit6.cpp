// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/Unit6.h"

// Passing LinearStructures gives this page Button2 and the semi-static return.
TForm6* Form6 = nullptr;

TForm6::TForm6()
    : TTopicPage("Form6", "deque", "C:\\Tavrik\\data\\Дек.mht", Example::LinearStructures) {}
