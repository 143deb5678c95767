#include "algorithms/Unit16.h"

TForm16* Form16 = nullptr;

TForm16::TForm16() : TForm("Form16") {
    SetBounds(100, 100, 800, 600);
}
