#include "linear/Unit17.h"

TForm17* Form17 = nullptr;

TForm17::TForm17() : TForm("Form17") {
    SetBounds(100, 100, 800, 600);
}
