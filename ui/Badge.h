// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A key that only T can make. A member that takes a Badge<T> is callable from T alone, without
// making T a friend of the whole class: the toolkit's own hooks stay out of the windows' reach.
template <class T> class Badge {
    friend T;
    Badge() = default;
};
