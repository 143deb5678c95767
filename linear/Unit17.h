#pragma once

#include "ui/TForm.h"

class TForm17 : public TForm {
  public:
    TForm17();
};

extern TForm17* Form17;
