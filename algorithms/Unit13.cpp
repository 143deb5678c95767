// SPDX-License-Identifier: GPL-3.0-or-later
#include "algorithms/Unit13.h"

#include "ui/TScreen.h"

// Defines the cover form, which must exist before CoverWipe reads its bounds.
TForm13* Form13 = nullptr;

TForm13::TForm13() : TForm("Form13") {}

void CoverWipe(TForm* caller) {
    Screen().CoverWipe(caller, Form13->Bounds());
}
