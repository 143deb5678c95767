#pragma once

#include "ui/TForm.h"

class TForm12 : public TForm {
  public:
    TForm12();
};

extern TForm12* Form12;
