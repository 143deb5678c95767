// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/TopicPage.h"

// The static structures (arrays and records) topic page.
class TForm9 : public TTopicPage {
  public:
    TForm9();
};

extern TForm9* Form9;
