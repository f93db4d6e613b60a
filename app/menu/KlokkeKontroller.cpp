// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KlokkeKontroller.h"

#include "Qrkode.h"
#include "day/klokke/Klokkeklient.h"
#include "model/Innstillingar.h"
#include "model/Lagringsfeil.h"

#include <QPointer>
#include <QTcpServer>

// Turns the watch client's state and the settings into the texts and flags of the watch screen.
// Changes of state arrive in klokkeEndra, which compares them with the copy kept from last time
// and sends only the signals whose values differ; the getters then read the live state. The
// constructor follows the client before it takes the first copy, and asks for a code last. The
// number of paired devices noted at that point later tells a used code from an expired one.
KlokkeKontroller::KlokkeKontroller(Klokkeklient &klokke, Innstillingar &innstillingar,
                                   QObject *parent)
    : QObject(parent)
    , m_klokke(klokke)
    , m_innstillingar(innstillingar) {
    connect(&m_klokke, &Klokkeklient::endra, this, &KlokkeKontroller::klokkeEndra);
    connect(&m_innstillingar, &Innstillingar::klokkeLokaltNettEndra, this,
            &KlokkeKontroller::lokaltNettEndra);
    m_klokke.følg();
    m_sist = m_klokke.tilstand();
    m_svarteSist = m_klokke.svarar();
    lagKode();
}

void KlokkeKontroller::klokkeEndra() {
    const Klokketilstand &no = m_klokke.tilstand();
    // Devices paired before the service first answered are not this code's doing.
    if (!m_svarteSist && m_klokke.svarar())
        m_einingarVedKode = no.talEiningar;
    // Whether the service answers also decides lyttar, portOppteken and the waiting text, so a
    // change there is sent even when the address is the same.
    if (no.lyttar != m_sist.lyttar || no.adresse != m_sist.adresse ||
        m_klokke.svarar() != m_svarteSist)
        emit adresseEndra();
    // The device count belongs here too, because kodeStatus compares it with m_einingarVedKode.
    if (no.kode != m_sist.kode || no.kodeGjeldTil != m_sist.kodeGjeldTil ||
        no.talEiningar != m_sist.talEiningar)
        emit kodeEndra();
    if (no.talEiningar != m_sist.talEiningar || no.talKopla != m_sist.talKopla)
        emit einingarEndra();
    if (no.ventar != m_sist.ventar)
        emit ventarEndra();
    // Updated only after the comparisons, which need the old values.
    m_sist = no;
    m_svarteSist = m_klokke.svarar();
}

bool KlokkeKontroller::harKode() const {
    return !m_klokke.tilstand().kode.isEmpty();
}

QString KlokkeKontroller::kode() const {
    QString kode = m_klokke.tilstand().kode;
    // Spaces go in from the right, so an insertion never shifts a position still to come: "123456"
    // gets one at 3, and seven digits get them at 4 and 1, as in "1 234 567". An empty code starts
    // at -3 and skips the loop.
    for (qsizetype i = kode.size() - 3; i > 0; i -= 3)
        kode.insert(i, u' ');
    return kode;
}

QString KlokkeKontroller::kodeOpplesen() const {
    const QString kode = m_klokke.tilstand().kode;
    if (kode.isEmpty())
        return tr("Ingen kode");
    // Spaces between the digits keep a screen reader from reading the code as one large number.
    QStringList siffer;
    for (const QChar c : kode)
        siffer.append(c);
    return tr("Kode: %1").arg(siffer.join(u' '));
}

QString KlokkeKontroller::kodeStatus() const {
    const Klokketilstand &t = m_klokke.tilstand();
    if (!t.kode.isEmpty())
        return tr("Koden gjeld til %1 og kan para éi eining.")
            .arg(t.kodeGjeldTil.toLocalTime().toString(QStringLiteral("HH:mm")));
    // There is no code from here on. If 2 devices were paired when it was made and 3 are now, it
    // was used; with 2 still, it is reported as expired.
    if (t.talEiningar > m_einingarVedKode)
        return tr("Eininga er para, og koden er brukt. Lag ein ny kode for å para ei eining til.");
    return tr("Koden gjeld ikkje lenger: han har gått ut. Lag ein ny kode.");
}

bool KlokkeKontroller::tenestaSvarar() const {
    return m_klokke.svarar();
}

bool KlokkeKontroller::lyttar() const {
    return m_klokke.svarar() && m_klokke.tilstand().lyttar;
}

QString KlokkeKontroller::adresse() const {
    return m_klokke.tilstand().adresse;
}

QString KlokkeKontroller::lyttarIkkjeTekst() const {
    if (!m_klokke.svarar())
        return tr("Ventar på Durmo-tenesta, som sender timeplanen til einingane …");
    return tr("Durmo lyttar ikkje etter einingar no. Kanskje er port %1 oppteken av eit anna "
              "program. Bruk ein ledig port med knappen under.")
        .arg(m_innstillingar.klokkePort());
}

QString KlokkeKontroller::qrKode() const {
    return lyttar() && m_innstillingar.klokkeLokaltNett()
               ? Qrkode::dataAdresse(m_klokke.tilstand().adresse)
               : QString();
}

bool KlokkeKontroller::portOppteken() const {
    return m_klokke.svarar() && !m_klokke.tilstand().lyttar;
}

void KlokkeKontroller::brukLedigPort() {
    // The system hands out a port that is free now; the service listens on it once it reads
    // the setting.
    QTcpServer prøve;
    // A port can be free on one address and taken on another, so the test listens on the range the
    // setting calls for: all interfaces or loopback only.
    const QHostAddress vert = m_innstillingar.klokkeLokaltNett()
                                  ? QHostAddress(QHostAddress::Any)
                                  : QHostAddress(QHostAddress::LocalHost);
    if (!prøve.listen(vert, 0)) {
        emit visFeil(Lagringsfeil::tittel(),
                     tr("Fann ingen ledig port: %1").arg(prøve.errorString()));
        return;
    }
    const quint16 port = prøve.serverPort();
    // The port has to be released before the setting is stored, or the service could find it held
    // by this test socket.
    prøve.close();
    if (!m_innstillingar.setKlokkePort(port))
        emit visFeil(Lagringsfeil::tittel(), Lagringsfeil::melding());
}

int KlokkeKontroller::talEiningar() const {
    return m_klokke.tilstand().talEiningar;
}

QString KlokkeKontroller::einingar() const {
    return tr("Para einingar: %1. Tilkopla no: %2.")
        .arg(m_klokke.tilstand().talEiningar)
        .arg(m_klokke.tilstand().talKopla);
}

bool KlokkeKontroller::lokaltNett() const {
    return m_innstillingar.klokkeLokaltNett();
}

void KlokkeKontroller::setLokaltNett(bool open) {
    // An unchanged value is neither stored again nor able to raise an error alert.
    if (open == lokaltNett())
        return;
    if (!m_innstillingar.setKlokkeLokaltNett(open)) {
        // The switch goes back to what is stored.
        emit lokaltNettEndra();
        emit visFeil(Lagringsfeil::tittel(), Lagringsfeil::melding());
    }
}

QVariantList KlokkeKontroller::ventar() const {
    QVariantList ut;
    // Name and address are filled in by one arg call, so a device name that itself contains "%2"
    // is shown as it is.
    for (const Klokketilstand::Ventande &v : m_klokke.tilstand().ventar)
        ut.append(QVariantMap{{QStringLiteral("id"), v.id},
                              {QStringLiteral("tekst"),
                               tr("«%1» på %2 vil få timeplanen. Slepp ho inn berre om det er "
                                  "eininga di.")
                                   .arg(v.namn, v.adresse)}});
    return ut;
}

void KlokkeKontroller::godta(const QString &id) {
    m_klokke.godta(id);
}

void KlokkeKontroller::avvis(const QString &id) {
    m_klokke.avvis(id);
}

void KlokkeKontroller::lagKode() {
    // Noted before the request, so that a device paired with the new code raises the count above
    // it.
    m_einingarVedKode = m_klokke.tilstand().talEiningar;
    m_klokke.lagKode();
}

void KlokkeKontroller::gloymEiningar() {
    emit visGloym();
}

void KlokkeKontroller::gloymStadfesta() {
    // The screen may have gone before the service answers.
    m_klokke.gloymEiningar([skjerm = QPointer<KlokkeKontroller>(this)](bool gløymde) {
        // The pointer turns null when the screen is destroyed, and the late answer is then
        // dropped.
        if (!skjerm)
            return;
        if (!gløymde)
            emit skjerm->visFeil(Lagringsfeil::tittel(), Lagringsfeil::melding());
        skjerm->m_einingarVedKode = 0;
        emit skjerm->kodeEndra();
    });
}

void KlokkeKontroller::avbryt() {
    // Once the view has gone there is nothing left to animate shut.
    if (!m_lukka)
        emit lukk();
}

void KlokkeKontroller::lukka() {
    // A repeated report from the view stops here, so ferdig is sent once at most.
    if (m_lukka)
        return;
    m_lukka = true;
    emit ferdig();
}
