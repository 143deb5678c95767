// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/Unit18.h"

// A topic page without an example button, so going back opens no branch.
TForm18* Form18 = nullptr;

TForm18::TForm18()
    : TTopicPage("Form18", "structure", "C:\\Tavrik\\data\\структуры данных.mht", Example::None) {}
