// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/TopicPage.h"

// The stack topic page.
class TForm5 : public TTopicPage {
  public:
    TForm5();
};

extern TForm5* Form5;
