// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/TopicPage.h"

// The deque topic page.
class TForm6 : public TTopicPage {
  public:
    TForm6();
};

extern TForm6* Form6;
