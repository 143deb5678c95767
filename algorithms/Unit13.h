// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/TForm.h"

// The blank cover window. It is never left visible: CoverWipe stands for showing it over the
// full-size windows and hiding it at once, which wipes what was drawn beneath it.
class TForm13 : public TForm {
  public:
    TForm13();
};

extern TForm13* Form13;

// Wipes the drawings of the caller and of every shown window that the cover's rectangle meets,
// without a visible flash.
void CoverWipe(TForm* caller);
