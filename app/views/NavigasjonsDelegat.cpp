/*
 * Passes a stack's vilVise and harVist on to a delegate whose methods are found by name at run
 * time, so it needs no particular base class. av keeps one forwarder per stack as its child, and
 * the constructor connects it to whichever of the two signals the stack has. Each slot then goes
 * through kall, which picks a method by name and argument count and lets tilpass fit the values to
 * its parameter types.
 */
#include "NavigasjonsDelegat.h"

#include <QMetaMethod>
#include <QQuickItem>
#include <QVariant>

#include <array>

namespace {

// One argument of a notification, held in the form the receiving method declares.
struct Argument {
    QByteArray type;
    QVariant variant;
    QObject *objekt = nullptr;
    bool flagg = false;

    // QGenericArgument wants the address of the value itself, so for a screen this is the address
    // of the pointer member.
    const void *data() const {
        if (type == "QVariant")
            return &variant;
        if (type == "bool")
            return &flagg;
        return &objekt;
    }
};

// Fits `verdi` to parameter `i` of `metode`: a QVariant, a bool, or a pointer to a class the
// screen is an instance of. False when the parameter takes neither.
bool tilpass(const QMetaMethod &metode, int i, const QVariant &verdi, Argument &argument) {
    const QMetaType type = metode.parameterMetaType(i);
    argument.type = metode.parameterTypes().at(i);
    if (type.id() == QMetaType::QVariant) {
        argument.variant = verdi;
        return true;
    }
    if (type.id() == QMetaType::Bool) {
        if (verdi.typeId() != QMetaType::Bool)
            return false;
        argument.flagg = verdi.toBool();
        return true;
    }
    if (!(type.flags() & QMetaType::PointerToQObject) || !verdi.canConvert<QObject *>())
        return false;
    QObject *objekt = verdi.value<QObject *>();
    // A null screen fits a pointer to any QObject class; another screen must be of the declared
    // class, or the method is passed over.
    if (objekt && !objekt->metaObject()->inherits(type.metaObject()))
        return false;
    argument.objekt = objekt;
    return true;
}

// Calls the method `namn` of `mottakar` that takes exactly `verdiar`, most derived first.
bool kall(QObject *mottakar, const QByteArray &namn, const QVariantList &verdiar) {
    if (!mottakar)
        return false;
    const QMetaObject *meta = mottakar->metaObject();
    // Derived classes have the higher method indexes, so counting down tries an override before
    // the base method it hides.
    for (int m = meta->methodCount() - 1; m >= 0; --m) {
        const QMetaMethod metode = meta->method(m);
        if (metode.name() != namn || metode.parameterCount() != verdiar.size())
            continue;
        // A signal of the same name is not a handler: calling it would emit it.
        if (metode.methodType() != QMetaMethod::Method && metode.methodType() != QMetaMethod::Slot)
            continue;
        // Room for two values, the most a notification carries; it must outlive the call below, as
        // a0 and a1 only point into it.
        std::array<Argument, 2> argument;
        bool passar = true;
        for (int i = 0; i < verdiar.size() && passar; ++i)
            passar = tilpass(metode, i, verdiar.at(i), argument[i]);
        if (!passar)
            continue;
        QGenericArgument a0, a1;
        if (verdiar.size() > 0)
            a0 = QGenericArgument(argument[0].type.constData(), argument[0].data());
        if (verdiar.size() > 1)
            a1 = QGenericArgument(argument[1].type.constData(), argument[1].data());
        return metode.invoke(mottakar, Qt::DirectConnection, a0, a1);
    }
    return false;
}

} // namespace

NavigasjonsDelegat::NavigasjonsDelegat(QObject *stabel)
    : QObject(stabel) {
    kopleTil(stabel, "vilVise(QQuickItem*,bool)", "vilVise(QQuickItem*,bool)");
    kopleTil(stabel, "harVist(QQuickItem*)", "harVist(QQuickItem*)");
}

void NavigasjonsDelegat::kopleTil(QObject *stabel, const char *signal, const char *slot) {
    const int s = stabel->metaObject()->indexOfSignal(signal);
    // A stack may lack either signal; the other is still connected.
    if (s < 0)
        return;
    connect(stabel, stabel->metaObject()->method(s), this,
            metaObject()->method(metaObject()->indexOfSlot(slot)));
}

NavigasjonsDelegat *NavigasjonsDelegat::av(QObject *stabel) {
    if (!stabel)
        return nullptr;
    // Reusing the forwarder keeps a notification from arriving once per call to av; a nested
    // stack's own forwarder is not a direct child and is ignored.
    if (auto *plass =
            stabel->findChild<NavigasjonsDelegat *>(QString(), Qt::FindDirectChildrenOnly))
        return plass;
    return new NavigasjonsDelegat(stabel);
}

void NavigasjonsDelegat::setDelegat(QObject *delegat) {
    if (m_delegat == delegat)
        return;
    m_delegat = delegat;
    emit delegatEndra();
}

bool NavigasjonsDelegat::sendVilVise(QObject *mottakar, QQuickItem *skjerm, bool interaktiv) {
    return kall(mottakar, "vilVise", {QVariant::fromValue<QObject *>(skjerm), interaktiv});
}

bool NavigasjonsDelegat::sendHarVist(QObject *mottakar, QQuickItem *skjerm) {
    return kall(mottakar, "harVist", {QVariant::fromValue<QObject *>(skjerm)});
}

void NavigasjonsDelegat::vilVise(QQuickItem *skjerm, bool interaktiv) {
    sendVilVise(m_delegat, skjerm, interaktiv);
}

void NavigasjonsDelegat::harVist(QQuickItem *skjerm) {
    sendHarVist(m_delegat, skjerm);
}
