// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "arkvend/ArkvendEksport.h"

#include <QMetaMethod>
#include <QObject>
#include <QVariantList>

// The swipe listener protocol of the pagers. A listener is any QObject; it hears an operation
// when it has a public slot or invokable method of that name:
//   startaSveiping()                       the user starts dragging the pager
//   sveipar(int mot, double progresjon)    every scroll movement: the page moved towards and
//                                          the fraction of a page moved
//   fullforteSveiping(int til)             the chosen page after a page change
//   tillatSveiping(bool)                   declared for listeners; pagers never call it
// Parameters may also be QVariant (as in functions declared in QML) or any type the value
// converts to, and a method may take fewer arguments than the operation gives.
namespace SideControllerDelegat {

// The listener's method for an operation called namn that gives talArgument arguments, or an
// invalid method when it has none.
ARKVEND_EXPORT QMetaMethod finnOperasjon(const QObject *lyttar, const char *namn, int talArgument);

// Calls the listener's method with the operation's arguments, converted to what it takes.
ARKVEND_EXPORT void kall(QObject *lyttar, const QMetaMethod &metode, QVariantList argument);

// Connects the pager's listener signals to the operations the listener has. Pager is a pager
// class with the signals startaSveiping(), sveipar(int, double) and fullforteSveiping(int).
template <class Pager> void kopl(Pager *pager, QObject *lyttar) {
    if (const QMetaMethod m = finnOperasjon(lyttar, "startaSveiping", 0); m.isValid())
        QObject::connect(pager, &Pager::startaSveiping, lyttar,
                         [lyttar, m] { kall(lyttar, m, {}); });
    if (const QMetaMethod m = finnOperasjon(lyttar, "sveipar", 2); m.isValid())
        QObject::connect(pager, &Pager::sveipar, lyttar, [lyttar, m](int mot, double progresjon) {
            kall(lyttar, m, {mot, progresjon});
        });
    if (const QMetaMethod m = finnOperasjon(lyttar, "fullforteSveiping", 1); m.isValid())
        QObject::connect(pager, &Pager::fullforteSveiping, lyttar,
                         [lyttar, m](int til) { kall(lyttar, m, {til}); });
}

} // namespace SideControllerDelegat
