#pragma once

#include "ui/TForm.h"

class TForm4 : public TForm {
  public:
    TForm4();
};

extern TForm4* Form4;
