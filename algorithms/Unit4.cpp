#include "algorithms/Unit4.h"

TForm4* Form4 = nullptr;

TForm4::TForm4() : TForm("Form4") {
    SetBounds(100, 100, 800, 600);
}
