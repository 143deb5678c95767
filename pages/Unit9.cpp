// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/Unit9.h"

// Only back is offered here; Example::None leaves out the example button.
TForm9* Form9 = nullptr;

TForm9::TForm9() : TTopicPage("Form9", "static", "C:\\Tavrik\\data\\массив.mht", Example::None) {}
