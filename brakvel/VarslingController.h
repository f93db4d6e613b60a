// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "brakvel/BrakvelEksport.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// A small alert: a title, a description, an optional action button and an optional cancel
// button ("Avbryt"). Closing it through the action button runs its completion once it has
// gone; every other way of closing it (the cancel button, a tap outside the box, a tap on the
// box when it may be cancelled, Esc) does not. One of its buttons may be the default, which
// has the keys as the alert opens, so Enter presses it. VarslingView.qml draws it.
class BRAKVEL_EXPORT VarslingController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tittel READ tittel WRITE setTittel NOTIFY tittelChanged)
    Q_PROPERTY(QString besk READ besk WRITE setBesk NOTIFY beskChanged)
    Q_PROPERTY(QString knapp READ knapp WRITE setKnapp NOTIFY knappChanged)
    Q_PROPERTY(bool avbrytbar READ avbrytbar WRITE setAvbrytbar NOTIFY avbrytbarChanged)
    Q_PROPERTY(
        bool oydeleggjande READ oydeleggjande WRITE setOydeleggjande NOTIFY oydeleggjandeChanged)
    Q_PROPERTY(Standardknapp standardknapp READ standardknapp WRITE setStandardknapp NOTIFY
                   standardknappChanged)
    Q_PROPERTY(Tilstand tilstand READ tilstand NOTIFY tilstandChanged)

public:
    using Fullføring = std::function<void(VarslingController *)>;

    // Ny: not shown yet. Vist: shown. Lukkar: closing. Lukka: gone.
    enum Tilstand { Ny, Vist, Lukkar, Lukka };
    Q_ENUM(Tilstand)
    // Where a touch began: outside the box, on the box, or on the action button.
    enum Treff { Utanfor, Boksen, Knappen };
    Q_ENUM(Treff)
    // The button Enter presses as the alert opens: none, the action button or the cancel button.
    enum Standardknapp { Ingen, Handlingsknapp, Avbrytknapp };
    Q_ENUM(Standardknapp)

    explicit VarslingController(QObject *parent = nullptr);
    VarslingController(const QString &tittel, const QString &beskrivelse, const QString &knapptekst,
                       bool avbrytbar, Fullføring fullføring, QObject *parent = nullptr);

    QString tittel() const { return m_tittel; }
    void setTittel(const QString &tittel);
    QString besk() const { return m_besk; }
    void setBesk(const QString &besk);
    // The action button's title; empty hides the button.
    QString knapp() const { return m_knapp; }
    void setKnapp(const QString &knapp);
    // Whether the cancel button shows and a tap on the box closes.
    bool avbrytbar() const { return m_avbrytbar; }
    void setAvbrytbar(bool avbrytbar);
    // Whether the action destroys something: its button is drawn in red, and unless another
    // default is chosen the cancel button is the default.
    bool oydeleggjande() const { return m_øydeleggjande; }
    void setOydeleggjande(bool øydeleggjande);
    // The chosen default when that button is shown, else none. With no choice: the cancel
    // button for an action that destroys (none without a cancel button), else the action button,
    // else the cancel button.
    Standardknapp standardknapp() const;
    void setStandardknapp(Standardknapp knapp);
    void setFullføring(Fullføring fullføring) { m_fullføring = std::move(fullføring); }
    Tilstand tilstand() const { return m_tilstand; }

    // Starts closing; once the alert has gone, runs the completion when `skalFullfore`.
    // Only the first call counts.
    Q_INVOKABLE void lukk(bool skalFullfore);
    // The action button.
    Q_INVOKABLE void lukkMedFullforing();
    // The cancel button and Esc.
    Q_INVOKABLE void lukkUtanFullforing();
    Q_INVOKABLE void touchesBegan(Treff treff);

    // The view's steps: shown, and gone after closing. An alert that has gone may be shown
    // again.
    Q_INVOKABLE void viewWillAppear();
    Q_INVOKABLE void vartLukka();

signals:
    void tittelChanged();
    void beskChanged();
    void knappChanged();
    void avbrytbarChanged();
    void oydeleggjandeChanged();
    void standardknappChanged();
    void tilstandChanged();
    // The alert has gone; `fullfort` when through the action button, after the completion.
    void lukka(bool fullfort);

private:
    void setTilstand(Tilstand tilstand);
    // Reports a change of the default, which follows the buttons shown and the action.
    void meldStandard(Standardknapp før);

    QString m_tittel;
    QString m_besk;
    QString m_knapp;
    bool m_avbrytbar = false;
    bool m_øydeleggjande = false;
    std::optional<Standardknapp> m_valdStandard;
    Fullføring m_fullføring;
    Tilstand m_tilstand = Ny;
    bool m_skalFullfore = false;
};
