#pragma once

#include "ui/TForm.h"

class TForm14 : public TForm {
  public:
    TForm14();
};

extern TForm14* Form14;
