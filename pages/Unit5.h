#pragma once

#include "pages/TopicPage.h"

// The stack topic page.
class TForm5 : public TTopicPage {
  public:
    TForm5();
};

extern TForm5* Form5;
