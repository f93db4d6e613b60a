// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "Action.h"

#include <QMetaMethod>

namespace {

// The operation of `target` named `namn` that takes `argumentTal` arguments; of several, the
// one declared by the most derived class.
QMetaMethod finnOperasjon(const QObject *target, const QByteArray &namn, int argumentTal) {
    const QMetaObject *meta = target->metaObject();
    // Indexes run from the base class's methods up to the most derived one's and include inherited
    // ones, so counting down meets an override first.
    for (int i = meta->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod operasjon = meta->method(i);
        // Argument types are not compared: of two overloads in one class with equally many
        // arguments, the one declared last wins.
        if (operasjon.parameterCount() == argumentTal && operasjon.name() == namn)
            return operasjon;
    }
    return {};
}

} // namespace

bool Action::harOperasjon(int argumentTal) const {
    return target && !selector.isEmpty() && finnOperasjon(target, selector, argumentTal).isValid();
}

bool Action::kjøyr() const {
    if (!target || selector.isEmpty())
        return false;
    // A `sender` that holds an invalid QVariant still counts as one argument; only nullopt means
    // none.
    const QMetaMethod operasjon = finnOperasjon(target, selector, sender ? 1 : 0);
    if (!operasjon.isValid()) {
        qWarning("%s har ingen operasjon «%s» med %d argument.", target->metaObject()->className(),
                 selector.constData(), sender ? 1 : 0);
        return false;
    }
    if (!sender)
        return operasjon.invoke(target, Qt::DirectConnection);

    const QMetaType type = operasjon.parameterMetaType(0);
    // An operation taking QVariant gets the wrapper itself, so even an invalid value reaches it
    // unconverted.
    if (type == QMetaType::fromType<QVariant>())
        return operasjon.invoke(target, Qt::DirectConnection, Q_ARG(QVariant, *sender));
    // convert() changes the value in place, so a copy keeps `sender` intact for the next run.
    QVariant argument = *sender;
    if (!argument.convert(type)) {
        qWarning("«%s» på %s tek ikkje imot ein %s.", selector.constData(),
                 target->metaObject()->className(),
                 sender->isValid() ? sender->typeName() : "tom verdi");
        return false;
    }
    // QGenericArgument only points at the data in `argument`; the direct call finishes before that
    // local goes away.
    return operasjon.invoke(target, Qt::DirectConnection,
                            QGenericArgument(type.name(), argument.constData()));
}
