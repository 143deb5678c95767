// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/TopicPage.h"

// The simple structures topic page.
class TForm8 : public TTopicPage {
  public:
    TForm8();
};

extern TForm8* Form8;
