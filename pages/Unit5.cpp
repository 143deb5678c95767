// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/Unit5.h"

// A topic page with the example button, so back reopens the semi-static branch.
TForm5* Form5 = nullptr;

TForm5::TForm5()
    : TTopicPage("Form5", "stack", "C:\\Tavrik\\data\\Стек.mht", Example::LinearStructures) {}
