// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/TopicPage.h"

// The data structures overview page.
class TForm18 : public TTopicPage {
  public:
    TForm18();
};

extern TForm18* Form18;
