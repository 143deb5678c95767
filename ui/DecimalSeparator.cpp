// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DecimalSeparator.h"

#include <QLocale>

// Asks the system locale at each call; the ASCII test makes the narrowing to char lossless.
char DecimalSeparator() {
    const QString separator = QLocale::system().decimalPoint();
    if (separator.size() == 1 && separator.at(0).unicode() < 0x80)
        return char(separator.at(0).unicode());
    return '.';
}
