// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AccessibleRole.h"

#include <QAccessibleWidget>
#include <QWidget>

#include <map>

namespace {
// The widgets that have a role of the toolkit's. Qt asks the accessibility factory about every
// object, some of them half made or half destroyed, so the factory looks a widget up instead of
// casting.
std::map<const QObject*, QAccessible::Role>& Roles() {
    static std::map<const QObject*, QAccessible::Role> roles;
    return roles;
}

QAccessibleInterface* RoleAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget"))
        return nullptr;
    const auto found = Roles().find(object);
    if (found == Roles().end())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), found->second);
}
} // namespace

void GiveAccessibleRole(const QWidget* widget, QAccessible::Role role) {
    static const bool installed = [] {
        QAccessible::installFactory(RoleAccessible);
        return true;
    }();
    (void)installed;
    Roles()[widget] = role;
}

void TakeAccessibleRole(const QWidget* widget) {
    Roles().erase(widget);
}
