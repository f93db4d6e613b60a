// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "arkvend/SideControllerDelegat.h"

#include <QMetaType>

#include <array>

namespace {

// The argument types of the operations, in order; every operation gives at most two.
QMetaType argumentType(const char *namn, int i) {
    // The second argument of sveipar is the only fraction; the others are page numbers.
    if (qstrcmp(namn, "sveipar") == 0 && i == 1)
        return QMetaType::fromType<double>();
    return QMetaType::fromType<int>();
}

// Checks only the parameters the method declares, so one without parameters always fits. A
// QVariant parameter takes any value; other types must be convertible from the operation's type.
bool tekDei(const QMetaMethod &metode, const char *namn) {
    for (int i = 0; i < metode.parameterCount(); ++i) {
        const QMetaType type = metode.parameterMetaType(i);
        if (type != QMetaType::fromType<QVariant>() &&
            !QMetaType::canConvert(argumentType(namn, i), type))
            return false;
    }
    return true;
}

} // namespace

namespace SideControllerDelegat {

QMetaMethod finnOperasjon(const QObject *lyttar, const char *namn, int talArgument) {
    QMetaMethod funnen;
    const QMetaObject *meta = lyttar->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod metode = meta->method(i);
        const bool kallbar =
            metode.methodType() == QMetaMethod::Slot || metode.methodType() == QMetaMethod::Method;
        // Signals, methods that are not public and methods that want more arguments than the
        // operation gives are passed over.
        if (!kallbar || metode.access() != QMetaMethod::Public || metode.name() != namn ||
            metode.parameterCount() > talArgument || !tekDei(metode, namn))
            continue;
        // Among overloads the one that takes most arguments wins: sveipar(int, double) is chosen
        // over sveipar(int). On a tie the first found stays.
        if (!funnen.isValid() || metode.parameterCount() > funnen.parameterCount())
            funnen = metode;
    }
    return funnen;
}

void kall(QObject *lyttar, const QMetaMethod &metode, QVariantList argument) {
    // Drops what the method does not take: {2, 0.5} for sveipar(int) becomes {2}. The method must
    // come from finnOperasjon, which keeps the count within the two places of gitt.
    argument.resize(metode.parameterCount());
    std::array<QGenericArgument, 2> gitt{};
    for (qsizetype i = 0; i < argument.size(); ++i) {
        const QMetaType type = metode.parameterMetaType(int(i));
        if (type == QMetaType::fromType<QVariant>()) {
            // A QVariant parameter needs the address of the variant itself, not of the value in
            // it.
            gitt[i] = QGenericArgument("QVariant", &argument[i]);
        } else {
            // Converted in place first, because gitt keeps only a pointer to the value and does
            // not copy it.
            argument[i].convert(type);
            gitt[i] = QGenericArgument(type.name(), argument[i].constData());
        }
    }
    // A direct call runs before argument goes out of scope, so the pointers in gitt still hold.
    // Unused places stay empty and count as no argument.
    metode.invoke(lyttar, Qt::DirectConnection, gitt[0], gitt[1]);
}

} // namespace SideControllerDelegat
