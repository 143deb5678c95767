// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/Unit7.h"

// Has the example button, which opens the shared Form17 window.
TForm7* Form7 = nullptr;

TForm7::TForm7()
    : TTopicPage("Form7", "queue", "C:\\Tavrik\\data\\Очередь.mht", Example::LinearStructures) {}
