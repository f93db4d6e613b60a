#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

// The delegate slot of a navigation stack. The stack announces every change of screen with
// its signals vilVise(skjerm, interaktiv) and harVist(skjerm); the slot passes both on to the
// one object that is the stack's delegate, which it does not own.
//
// Any object can be a delegate: it hears a notification when it has a method (C++ or QML)
// of that name that takes the screen, and for vilVise also whether the change is an
// interactive swipe. In QML the slot is attached to the stack:
//     NavigasjonsStabel { NavigasjonsDelegat.delegat: rotskjerm }
class NavigasjonsDelegat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Attached to a navigation stack")
    QML_ATTACHED(NavigasjonsDelegat)
    Q_PROPERTY(QObject *delegat READ delegat WRITE setDelegat NOTIFY delegatEndra)

public:
    // The slot of `stabel`, made on first use; it lives as long as the stack.
    static NavigasjonsDelegat *av(QObject *stabel);
    static NavigasjonsDelegat *qmlAttachedProperties(QObject *stabel) { return av(stabel); }

    QObject *delegat() const { return m_delegat; }
    void setDelegat(QObject *delegat);

    // Calls the receiver's vilVise or harVist; false when it has no such method.
    static bool sendVilVise(QObject *mottakar, QQuickItem *skjerm, bool interaktiv);
    static bool sendHarVist(QObject *mottakar, QQuickItem *skjerm);

signals:
    void delegatEndra();

private slots:
    void vilVise(QQuickItem *skjerm, bool interaktiv);
    void harVist(QQuickItem *skjerm);

private:
    explicit NavigasjonsDelegat(QObject *stabel);
    void kopleTil(QObject *stabel, const char *signal, const char *slot);

    QPointer<QObject> m_delegat;
};
