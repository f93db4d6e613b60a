// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DetaljController.h"

#include "TidInput.h"
#include "brakvel/ModalActionsheetKontroller.h"
#include "views/Ikonar.h"

// Splits a lesson into edit fields, joins them again on saving and passes each outcome on by
// signal. setCelledata fills the fields; lagreFagCelle checks the times, takes the new lesson at
// once and sends it with the old one, which endringFeila can put back. The menu's rows, texts and
// operations all come from menyval, so they keep the same order.
DetaljController::DetaljController(QObject *parent)
    : QObject(parent) {
    // The menu's rows name the lesson.
    connect(this, &DetaljController::celledataEndra, this, &DetaljController::menyEndra);
}

void DetaljController::setCelledata(const FagCelleData &fag) {
    m_celledata = fag;
    m_start.setTekst(fag.timestart);
    m_start.setVerdi(fag.timestart);
    m_slutt.setTekst(fag.timeslutt);
    m_slutt.setVerdi(fag.timeslutt);
    m_fagnavn = fag.fagnavn;
    // The code stands in only when the name is absent; a name that is present but empty is shown
    // as it is.
    m_lerar = fag.lerarnavn.value_or(fag.lerarkode);
    // Six characters are split 2, 1 and 3: "AB1234" becomes "AB", "1" and "234". Any other length
    // goes whole into m_avdeling with the other two cleared, so joining the three on saving gives
    // back the same text either way.
    m_delaRomnummer = fag.romnummer.size() == 6;
    if (m_delaRomnummer) {
        m_avdeling = fag.romnummer.left(2);
        m_etasje = fag.romnummer.mid(2, 1);
        m_rom = fag.romnummer.mid(3);
    } else {
        m_avdeling = fag.romnummer;
        m_etasje.clear();
        m_rom.clear();
    }
    emit celledataEndra();
    emit felteEndra();
}

void DetaljController::tidInputEndra(TextFelt *sender) {
    if (sender)
        TidInput::filtrer(*sender);
}

void DetaljController::lagreFagCelle() {
    const FagCelleData gammal = m_celledata;
    m_celledata.fagnavn = m_fagnavn;
    // A time field takes only a whole time that keeps the end after the start; anything else
    // leaves the lesson's time as it was, and the field shows that again.
    QString start = TidInput::erHeil(m_start.tekst()) ? m_start.tekst() : gammal.timestart;
    QString slutt = TidInput::erHeil(m_slutt.tekst()) ? m_slutt.tekst() : gammal.timeslutt;
    // The order is tested after the fallbacks, so a new start is measured against the old end when
    // the end field is incomplete. If the old time was 8 to 9 and only the start is changed, to
    // 10, both ends go back to the old ones. When either time is still not whole, the order is not
    // tested.
    if (TidInput::erHeil(start) && TidInput::erHeil(slutt) && !TidInput::erTidsrom(start, slutt)) {
        start = gammal.timestart;
        slutt = gammal.timeslutt;
    }
    m_celledata.timestart = start;
    m_celledata.timeslutt = slutt;
    if (m_start.tekst() != start)
        m_start.setVerdi(start);
    if (m_slutt.tekst() != slutt)
        m_slutt.setVerdi(slutt);
    // The field shows the teacher's name when there is one; what it holds becomes the code.
    m_celledata.lerarkode = m_lerar;
    m_celledata.romnummer = m_avdeling + m_etasje + m_rom;
    // m_celledata already holds the new lesson here. A receiver that calls endringFeila during
    // this signal puts the old one back, and the signal that follows then announces that one.
    emit fagEndra(gammal, m_celledata);
    emit celledataEndra();
}

void DetaljController::slettFag() {
    emit fjernFag(m_celledata);
}

void DetaljController::skjulFag() {
    emit vekslaSkjult(m_celledata);
}

void DetaljController::endringFeila(const FagCelleData &gammal) {
    // Only the lesson goes back; the edit fields keep what they hold.
    m_celledata = gammal;
    emit celledataEndra();
}

QList<DetaljController::Menyval> DetaljController::menyval() const {
    // Positions in this list are the row numbers velMeny takes: row 0 is SkjulEllerVis here, but
    // Fjern in the longer list.
    if (m_harUntiskonto)
        return {Menyval::SkjulEllerVis};
    return {Menyval::Fjern, Menyval::SkjulEllerVis};
}

QString DetaljController::menytekst(Menyval val) const {
    const QString namn = QStringLiteral("“%1”").arg(m_celledata.fagnavn);
    if (val == Menyval::Fjern)
        return tr("Fjern") + u' ' + namn;
    // A lesson without an id cannot be on the hidden list, so it is always offered "Skjul".
    return (m_skjult && m_celledata.id ? tr("Vis") : tr("Skjul")) + u' ' + namn;
}

ModalActionsheetKontroller *DetaljController::lagMeny() {
    // Each call destroys the previous menu, so a pointer from an earlier call must not be used
    // again.
    delete m_meny;
    m_meny = new ModalActionsheetKontroller(this);
    m_meny->setTittel(tr("Fleire val for «%1»").arg(m_celledata.fagnavn));
    for (Menyval val : menyval()) {
        const bool fjern = val == Menyval::Fjern;
        m_meny->addAction(
            menytekst(val),
            QUrl(QStringLiteral("qrc") +
                 Ikonar::sti(fjern ? QStringLiteral("round_delete_outline_black_36pt")
                                   : QStringLiteral("round_visibility_off_black_36pt"))),
            this, operasjon(val), fjern);
    }
    return m_meny;
}

QString DetaljController::operasjon(Menyval val) {
    // These are method names looked up at run time, so renaming slettFag or skjulFag without
    // changing them here still compiles, but the menu row then does nothing.
    return val == Menyval::Fjern ? QStringLiteral("slettFag") : QStringLiteral("skjulFag");
}

QStringList DetaljController::menytekstar() const {
    QStringList tekstar;
    for (Menyval val : menyval())
        tekstar.append(menytekst(val));
    return tekstar;
}

void DetaljController::velMeny(int rad) {
    const QList<Menyval> val = menyval();
    if (rad >= 0 && rad < val.size())
        QMetaObject::invokeMethod(this, operasjon(val[rad]).toUtf8().constData());
}
