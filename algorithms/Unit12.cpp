#include "algorithms/Unit12.h"

TForm12* Form12 = nullptr;

TForm12::TForm12() : TForm("Form12") {
    SetBounds(100, 100, 800, 600);
}
