#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Lets several listeners hear one navigation stack. It takes the stack's delegate slot
// (NavigasjonsDelegat), keeps the delegate that was there before at the head of `delegatar`,
// and passes every will-show and did-show notification on to each entry of `delegatar` in
// order; an entry listed twice hears it twice. When it goes away, what it passed on to
// takes its place: the delegate it took over gets the slot back, or, when a later
// controller wraps it, that controller passes on to its listeners in its stead.
//
// In QML `navBarController` must be given at creation:
//     kontrollerKomponent.createObject(eigar, { navBarController: stabel })
class NavBarKnappDelegateController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *navBarController READ navBarController WRITE setNavBarController NOTIFY
                   navBarControllerEndra REQUIRED)
    Q_PROPERTY(QList<QObject *> delegatar READ delegatar NOTIFY delegatarEndra)

public:
    NavBarKnappDelegateController(QQuickItem *navBarController, QObject *parent = nullptr);
    // Only for QML, which must set navBarController at once.
    explicit NavBarKnappDelegateController(QObject *parent = nullptr);
    ~NavBarKnappDelegateController() override;

    QQuickItem *navBarController() const { return m_navBarController; }
    // Takes over the stack's delegate slot; a controller serves one stack for good, so
    // any later call is ignored.
    void setNavBarController(QQuickItem *stabel);

    // The listeners still alive, in order.
    QList<QObject *> delegatar() const;
    Q_INVOKABLE void leggTil(QObject *delegat);

    // The stack's notifications, forwarded to every listener.
    Q_INVOKABLE void vilVise(QQuickItem *skjerm, bool interaktiv);
    Q_INVOKABLE void harVist(QQuickItem *skjerm);

signals:
    void navBarControllerEndra();
    void delegatarEndra();

private:
    void slepp(NavBarKnappDelegateController *innpakka);

    QPointer<QQuickItem> m_navBarController;
    QPointer<QObject> m_forrige;
    QList<QPointer<QObject>> m_delegatar;
};
