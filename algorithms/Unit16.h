#pragma once

#include "ui/TForm.h"

class TForm16 : public TForm {
  public:
    TForm16();
};

extern TForm16* Form16;
