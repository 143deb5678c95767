// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/TopicPage.h"

// The queue topic page.
class TForm7 : public TTopicPage {
  public:
    TForm7();
};

extern TForm7* Form7;
