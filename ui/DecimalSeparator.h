// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The decimal separator of the user's locale (a comma on a Russian desktop), as the number texts
// of grids and labels show it. A separator that is not one ASCII character falls back to a point.
char DecimalSeparator();
