// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Innstillingar.h"

#include "Lager.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <utility>

namespace {

// The signal of each key. AppleTextDirection and NSForceRightToLeftWritingDirection are written
// together; the first one stands for both.
const std::pair<const QString *, void (Innstillingar::*)()> innstillingssignalar[] = {
    {&Innstillingar::konsollAdresseNøkkel, &Innstillingar::konsollAdresseEndra},
    {&Innstillingar::untisAdresseNøkkel, &Innstillingar::untisAdresseEndra},
    {&Innstillingar::untisSokAdresseNøkkel, &Innstillingar::untisSokAdresseEndra},
    {&Innstillingar::skyMappeNøkkel, &Innstillingar::skyMappeEndra},
    {&Innstillingar::skyEiningNøkkel, &Innstillingar::skyEiningEndra},
    {&Innstillingar::skyStatusNøkkel, &Innstillingar::skyStatusEndra},
    {&Innstillingar::klokkePortNøkkel, &Innstillingar::klokkePortEndra},
    {&Innstillingar::klokkeLokaltNettNøkkel, &Innstillingar::klokkeLokaltNettEndra},
    {&Innstillingar::klokkeEiningarNøkkel, &Innstillingar::klokkeEiningarEndra},
    {&Innstillingar::vindaugeNøkkel, &Innstillingar::vindaugeEndra},
    {&Innstillingar::altIkonNavnNøkkel, &Innstillingar::altIkonNavnEndra},
    {&Innstillingar::språkNøkkel, &Innstillingar::spraakEndra},
    {&Innstillingar::foretrekteSpråkNøkkel, &Innstillingar::foretrekteSpraakEndra},
    {&Innstillingar::tekstretningNøkkel, &Innstillingar::hogreTilVenstreEndra},
    {&Innstillingar::skalViseSkjulteFagNøkkel, &Innstillingar::skalViseSkjulteFagEndra},
    {&Innstillingar::untiskontoNøkkel, &Innstillingar::untiskontoEndra},
    {&Innstillingar::harSettOppsettNøkkel, &Innstillingar::harSettOppsettEndra},
    {&Innstillingar::eksportMappeNøkkel, &Innstillingar::eksportMappeEndra},
};

} // namespace

// The setters below emit nothing themselves: a change is announced when the store reports its key
// through Lager::endra. The store is held by reference and must outlive this object.
Innstillingar::Innstillingar(Lager &standard, QObject *parent)
    : QObject(parent)
    , m_standard(standard) {
    connect(&m_standard, &Lager::endra, this, &Innstillingar::lagerEndra);
}

// Looks the key up in innstillingssignalar by its text. A key without a row there gives no signal,
// so a new setting needs a row before anyone can follow its changes.
void Innstillingar::lagerEndra(const QString &nøkkel) {
    for (const auto &[namn, signal] : innstillingssignalar) {
        if (*namn == nøkkel) {
            emit(this->*signal)();
            return;
        }
    }
}

QString Innstillingar::filsti() const {
    return m_standard.filsti();
}

// An empty stored text counts as not set, so storing "" through one of the address setters brings
// the default address back.
QString Innstillingar::tekst(const QString &nøkkel, const QString &utgangspunkt) const {
    const QString lagra = m_standard.tekst(nøkkel).value_or(QString());
    return lagra.isEmpty() ? utgangspunkt : lagra;
}

QString Innstillingar::konsollAdresse() const {
    return tekst(konsollAdresseNøkkel, standardKonsollAdresse);
}

bool Innstillingar::setKonsollAdresse(const QString &adresse) {
    return m_standard.set(konsollAdresseNøkkel, adresse);
}

QString Innstillingar::untisAdresse() const {
    return tekst(untisAdresseNøkkel, standardUntisAdresse);
}

bool Innstillingar::setUntisAdresse(const QString &adresse) {
    return m_standard.set(untisAdresseNøkkel, adresse);
}

QString Innstillingar::untisSokAdresse() const {
    return tekst(untisSokAdresseNøkkel, standardUntisSokAdresse);
}

bool Innstillingar::setUntisSokAdresse(const QString &adresse) {
    return m_standard.set(untisSokAdresseNøkkel, adresse);
}

QString Innstillingar::skyMappe() const {
    return skyMappe(m_standard);
}

// The static form reads straight from a store, for callers that have no Innstillingar object. An
// empty text means that no folder is chosen.
QString Innstillingar::skyMappe(const Lager &standard) {
    return standard.tekst(skyMappeNøkkel).value_or(QString());
}

Resultat<QString, Innstillingar::SkyMappeFeil> Innstillingar::velSkyMappe(const QString &mappe) {
    return velSkyMappe(m_standard, mappe);
}

Resultat<QString, Innstillingar::SkyMappeFeil> Innstillingar::velSkyMappe(Lager &standard,
                                                                          const QString &mappe) {
    const QFileInfo info(mappe);
    // A missing path or a plain file is refused here, before anything is stored.
    if (mappe.isEmpty() || !info.isDir())
        return SkyMappeFeil::IkkjeMappe;
    // Symbolic links and ".." are resolved and the path made absolute, so the stored folder does
    // not depend on the working directory. The caller gets this path back, and it can differ from
    // `mappe`.
    const QString sti = info.canonicalFilePath();
    QVariantMap verdiar{{skyMappeNøkkel, sti}};
    // The device gets its id with its first folder, in the same write, so a stored folder
    // always has one.
    if (standard.tekst(skyEiningNøkkel).value_or(QString()).isEmpty())
        verdiar.insert(skyEiningNøkkel, QUuid::createUuid().toString(QUuid::WithoutBraces));
    if (!standard.skrivFleire(verdiar))
        return SkyMappeFeil::Lager;
    return sti;
}

// Only the folder is removed. The device id stays, and velSkyMappe reuses it when a folder is
// chosen again, so the device does not turn up under a new id.
bool Innstillingar::fjernSkyMappe() {
    return m_standard.fjern(skyMappeNøkkel);
}

QString Innstillingar::skyEining() const {
    return m_standard.tekst(skyEiningNøkkel).value_or(QString());
}

bool Innstillingar::setSkyEining(const QString &eining) {
    return m_standard.set(skyEiningNøkkel, eining);
}

// Missing or unreadable JSON gives an empty object, and from it invalid times and an empty device
// list.
Innstillingar::SkyStatus Innstillingar::skyStatus() const {
    const QJsonObject o =
        QJsonDocument::fromJson(m_standard.tekst(skyStatusNøkkel).value_or(QString()).toUtf8())
            .object();
    QStringList einingar;
    for (const QJsonValue &e : o.value("einingar").toArray())
        einingar.append(e.toString());
    return {QDateTime::fromString(o.value("sendt").toString(), Qt::ISODate),
            QDateTime::fromString(o.value("motteke").toString(), Qt::ISODate), einingar};
}

bool Innstillingar::setSkyStatus(const SkyStatus &status) {
    // A status that reads back equal is not written again, which spares the disk and counts as
    // success.
    if (status == skyStatus())
        return true;
    QJsonObject o{{"einingar", QJsonArray::fromStringList(status.einingar)}};
    // An invalid time is left out. skyStatus reads the missing key as an empty text, which becomes
    // an invalid time again.
    if (status.sendt.isValid())
        o.insert("sendt", status.sendt.toString(Qt::ISODate));
    if (status.motteke.isValid())
        o.insert("motteke", status.motteke.toString(Qt::ISODate));
    return m_standard.set(skyStatusNøkkel,
                          QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
}

quint16 Innstillingar::klokkePort() const {
    return klokkePort(m_standard);
}

quint16 Innstillingar::klokkePort(const Lager &standard) {
    bool tal = false;
    // Read by way of text, so a number and the same digits stored as text give the same port.
    const int port = standard.verdi(klokkePortNøkkel).toString().toInt(&tal);
    // The stored value may be anything, so text that is no number, or 70000, falls back to the
    // default port. 0 is accepted here, though klokkePortFrå refuses it.
    return tal && port >= 0 && port <= 65535 ? quint16(port) : standardKlokkePort;
}

// Stricter than klokkePort, as it takes ports from 1024 up only: lower ones normally need extra
// privileges on Unix. "8080" gives 8080, while "80", "65536" and "abc" give no value.
std::optional<quint16> Innstillingar::klokkePortFrå(const QString &tekst) {
    bool tal = false;
    const int port = tekst.toInt(&tal);
    if (!tal || port < 1024 || port > 65535)
        return std::nullopt;
    return quint16(port);
}

// Stored as an int, which Iniskrivar writes as plain digits. A quint16 is not among the types it
// writes as text and would become a binary @Variant.
bool Innstillingar::setKlokkePort(quint16 port) {
    return m_standard.set(klokkePortNøkkel, int(port));
}

bool Innstillingar::klokkeLokaltNett() const {
    return klokkeLokaltNett(m_standard);
}

bool Innstillingar::klokkeLokaltNett(const Lager &standard) {
    return standard.boolVerdi(klokkeLokaltNettNøkkel);
}

bool Innstillingar::setKlokkeLokaltNett(bool open) {
    return m_standard.set(klokkeLokaltNettNøkkel, open);
}

QStringList Innstillingar::klokkeEiningar() const {
    // The round trip through QVariant turns each item into text; a missing list gives an empty
    // one.
    return QVariant(m_standard.liste(klokkeEiningarNøkkel).value_or(QVariantList())).toStringList();
}

bool Innstillingar::setKlokkeEiningar(const QStringList &einingar) {
    return m_standard.set(klokkeEiningarNøkkel, einingar);
}

bool Innstillingar::fjernKlokkeEiningar() {
    // A removal that reports failure still succeeds here when the key is not in the store, so the
    // result tells whether the list is gone.
    return m_standard.fjern(klokkeEiningarNøkkel) || !m_standard.har(klokkeEiningarNøkkel);
}

std::optional<Innstillingar::Vindauge> Innstillingar::vindauge() const {
    const QJsonObject o =
        QJsonDocument::fromJson(m_standard.tekst(vindaugeNøkkel).value_or(QString()).toUtf8())
            .object();
    const QRect geometri(o.value("x").toInt(), o.value("y").toInt(), o.value("breidde").toInt(),
                         o.value("hogd").toInt());
    // Missing keys read as 0, and a rectangle is valid only with a width and height of at least 1.
    // Nothing stored, unreadable JSON and a zero size therefore all give no value.
    if (!geometri.isValid())
        return std::nullopt;
    return Vindauge{geometri, o.value("maksimert").toBool()};
}

bool Innstillingar::setVindauge(const QRect &geometri, bool maksimert) {
    QRect vanleg = geometri;
    // A maximised window keeps the geometry stored before, so its normal size is not lost. With
    // 800x600 stored, a call with 1920x1080 and `maksimert` true stores 800x600 as maximised. If
    // no valid geometry is stored, the given one is used.
    if (const std::optional<Vindauge> før = maksimert ? vindauge() : std::nullopt)
        vanleg = før->geometri;
    const QJsonObject o{{"x", vanleg.x()},
                        {"y", vanleg.y()},
                        {"breidde", vanleg.width()},
                        {"hogd", vanleg.height()},
                        {"maksimert", maksimert}};
    return m_standard.set(vindaugeNøkkel,
                          QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
}

QString Innstillingar::altIkonNavn() const {
    return m_standard.tekst(altIkonNavnNøkkel).value_or(QString());
}

// An empty name removes the key instead of storing an empty text; altIkonNavn gives an empty text
// when the key is gone.
bool Innstillingar::setAltIkonNavn(const QString &namn) {
    return namn.isEmpty() ? m_standard.fjern(altIkonNavnNøkkel)
                          : m_standard.set(altIkonNavnNøkkel, namn);
}

// Unlike the texts above, a language that was never stored is kept apart from an empty one.
std::optional<QString> Innstillingar::språk() const {
    return m_standard.tekst(språkNøkkel);
}

bool Innstillingar::setSpråk(const QString &kode) {
    return m_standard.set(språkNøkkel, kode);
}

std::optional<QStringList> Innstillingar::foretrekteSpråk() const {
    const std::optional<QVariantList> lagra = m_standard.liste(foretrekteSpråkNøkkel);
    // No stored list and a stored empty list are different answers, so the caller can tell whether
    // a choice was made.
    if (!lagra)
        return std::nullopt;
    return QVariant(*lagra).toStringList();
}

bool Innstillingar::setForetrekteSpråk(const QStringList &koder) {
    return m_standard.set(foretrekteSpråkNøkkel, koder);
}

// Reads the first of the two direction keys only; harHøgreTilVenstre is the one that checks both.
bool Innstillingar::høgreTilVenstre() const {
    return m_standard.boolVerdi(tekstretningNøkkel);
}

bool Innstillingar::harHøgreTilVenstre(bool rtl) const {
    for (const QString &nøkkel : {tekstretningNøkkel, høgreTilVenstreNøkkel}) {
        // A missing key fails even when `rtl` is false: the question is whether both keys are
        // written with this value, not what they would read as.
        if (!m_standard.har(nøkkel) || m_standard.boolVerdi(nøkkel) != rtl)
            return false;
    }
    return true;
}

// Both keys go in one call so they stay in step. Only the first has a row in innstillingssignalar,
// so the second adds no signal.
bool Innstillingar::setHøgreTilVenstre(bool rtl) {
    return m_standard.skrivFleire({{tekstretningNøkkel, rtl}, {høgreTilVenstreNøkkel, rtl}});
}

bool Innstillingar::skalViseSkjulteFag() const {
    return m_standard.boolVerdi(skalViseSkjulteFagNøkkel);
}

bool Innstillingar::setSkalViseSkjulteFag(bool vis) {
    return m_standard.set(skalViseSkjulteFagNøkkel, vis);
}

// The result tells whether the write went through, not which way the setting now stands.
bool Innstillingar::vekslaSkalViseSkjulteFag() {
    return setSkalViseSkjulteFag(!skalViseSkjulteFag());
}

std::optional<WebUntisKonto> Innstillingar::untiskonto() const {
    return untiskonto(m_standard);
}

// Takes the bytes that setUntiskonto got from WebUntisKonto::koda, so koda and dekod must change
// together or a stored account can no longer be read.
std::optional<WebUntisKonto> Innstillingar::untiskonto(const Lager &standard) {
    const std::optional<QByteArray> data = standard.data(untiskontoNøkkel);
    if (!data)
        return std::nullopt;
    return WebUntisKonto::dekod(*data);
}

bool Innstillingar::setUntiskonto(const WebUntisKonto &konto) {
    return m_standard.set(untiskontoNøkkel, konto.koda());
}

bool Innstillingar::fjernUntiskonto() {
    return m_standard.fjern(untiskontoNøkkel);
}

bool Innstillingar::harSettOppsett() const {
    return m_standard.boolVerdi(harSettOppsettNøkkel);
}

bool Innstillingar::setHarSettOppsett(bool sett) {
    return m_standard.set(harSettOppsettNøkkel, sett);
}

QString Innstillingar::eksportMappe() const {
    return m_standard.tekst(eksportMappeNøkkel).value_or(QString());
}

// Stored as given, without the directory check and path resolving of velSkyMappe, so a reader must
// not assume that the folder exists.
bool Innstillingar::setEksportMappe(const QString &mappe) {
    return m_standard.set(eksportMappeNøkkel, mappe);
}
