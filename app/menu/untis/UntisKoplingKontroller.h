// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "menu/untis/Koplingsrader.h"
#include "menu/untis/UntisFeilmeldingar.h"

#include "grimbrekk/Elements.h"
#include "grimbrekk/Skulesok.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <optional>

class LoadingKontroller;
class UntisKlient;
class WebUntisOppdatering;

Q_MOC_INCLUDE("views/LoadingKontroller.h")

// The WebUntis linking screen. The user types a school's name, its login name or its WebUntis
// address; while they type, the schools the school search finds are listed, and Return or a
// chosen school lists that school's classes. Choosing a class fetches the class's week under
// the loading overlay; once it has come, the link and the week are stored, the screen closes
// and reports kopla. A week that does not come leaves the screen open with the reason in the
// status line, and a cancelled overlay leaves it as it was; either way nothing is stored.
//
// Lookups run one at a time per kind; an answer to a text the user has since changed, or to a
// lookup a newer one replaced, is dropped. The view (UntisKoplingSide.qml) shows the state and
// reports the field's text, Return, the chosen row and Esc.
class UntisKoplingKontroller : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen that opens it")
    Q_PROPERTY(QString sokeTekst READ sokeTekst WRITE setSokeTekst NOTIFY sokeTekstEndra)
    Q_PROPERTY(QString status READ status NOTIFY statusEndra)
    Q_PROPERTY(bool statusSynleg READ statusSynleg NOTIFY statusEndra)
    Q_PROPERTY(bool sokjer READ sokjer NOTIFY sokjerEndra)
    Q_PROPERTY(Koplingsrader *rader READ rader CONSTANT)
public:
    // How long the typing has to rest before the school search asks, and how much of a name
    // it needs.
    static constexpr int skulesøkPause = 400;
    static constexpr int skulesøkMinstLengd = 3;

    UntisKoplingKontroller(const UntisKlient &klient, WebUntisOppdatering &oppdatering,
                           QObject *parent = nullptr);

    QString sokeTekst() const { return m_søkeTekst; }
    // The field's text as the user typed it: drops the classes and the answers still to come
    // for the old text, and searches for schools once the typing rests.
    void setSokeTekst(const QString &tekst);
    QString status() const { return m_status; }
    bool statusSynleg() const { return m_statusSynleg; }
    bool sokjer() const { return m_ventarSkular || m_ventarKlassar; }
    Koplingsrader *rader() { return &m_rader; }

    const QList<Skuletreff> &skular() const { return m_skular; }
    const QList<Elements::Klasse> &celler() const { return m_celler; }
    const std::optional<QString> &skuleid() const { return m_skuleid; }

    // Return in the search field: nothing typed empties the list; an address looks the school
    // up on its own server; a name the school search listed exactly takes that school; any
    // other text is a login name on the configured server.
    Q_INVOKABLE void sok();
    // Row `rad` of `rader` was chosen: a school lists its classes, a class is linked.
    Q_INVOKABLE void valdeRad(int rad);
    // Esc or "avbryt": closes the screen without a link, unless a link is being made.
    Q_INVOKABLE void avbryt();
    // The view has closed the screen.
    Q_INVOKABLE void lukka();

    // Shows the translated `feil`, "; " and `detalj`, whichever are given, in the status line.
    void visFeil(std::optional<UntisFeilmeldingar> feil, const std::optional<QString> &detalj);
    // Links the class with its week under the loading overlay, then closes; see above.
    void velKlasse(qint64 klasseId, const QString &skuleId, const QString &skulenavn,
                   const QString &klassenavn);

signals:
    void sokeTekstEndra();
    void statusEndra();
    void sokjerEndra();
    // Present `lasting` over the screen.
    void visLasting(LoadingKontroller *lasting);
    // Close the screen with animation, then call lukka().
    void lukk();
    // The screen has closed after a link was made (the completion); an opener that is to go
    // with it closes itself now.
    void kopla();
    // The screen has closed without a link.
    void avbroten();

private:
    // The school whose classes are asked for or shown.
    struct Skuleval {
        QString skule;
        std::optional<QString> tenar;
        QString skulenavn;
    };

    void søkSkular();
    void slåOpp(const Skuleval &val);
    void velSkule(int indeks);
    void settKlassar(const QList<Elements::Klasse> &klassar);
    // Forgets the chosen school and its classes; an answer still on its way is dropped.
    void gløymSkulen();
    void settVentar(bool &flagg, bool verdi);
    void skjulStatus();

    const UntisKlient &m_klient;
    WebUntisOppdatering &m_oppdatering;
    Koplingsrader m_rader;
    QTimer m_skulesøkTid;
    QString m_søkeTekst;
    QString m_status;
    bool m_statusSynleg = false;
    QList<Skuletreff> m_skular;
    QList<Elements::Klasse> m_celler;
    std::optional<QString> m_skuleid;
    std::optional<Skuleval> m_val;
    // Each lookup's number; an answer whose number is no longer the latest is dropped.
    quint64 m_skulesøkNr = 0;
    quint64 m_klasseNr = 0;
    bool m_ventarSkular = false;
    bool m_ventarKlassar = false;
    bool m_importerer = false;
    bool m_kopla = false;
    bool m_lukka = false;
};
