#include "algorithms/Unit14.h"

TForm14* Form14 = nullptr;

TForm14::TForm14() : TForm("Form14") {
    SetBounds(100, 100, 800, 600);
}
