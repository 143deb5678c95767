// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/Unit8.h"

// Made with Example::None, so Button2 stays null and no branch reopens.
TForm8* Form8 = nullptr;

TForm8::TForm8() : TTopicPage("Form8", "simple", "C:\\Tavrik\\data\\простые.mht", Example::None) {}
