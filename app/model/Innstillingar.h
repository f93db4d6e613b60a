// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WebUntisKonto.h"
#include "grimbrekk/Resultat.h"

#include <QDateTime>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

#include <optional>

class Lager;

// Every setting of the program's standard store, typed: a getter that gives the stored value or
// the setting's default, a setter that says whether the store kept the new value (and changes
// nothing when it did not), and a signal per setting. The signals follow the store, so a write
// by another process reaches them once the store has read its file again.
class Innstillingar : public QObject {
    Q_OBJECT
public:
    // Where the window last was: its normal place and size, and whether it was maximised.
    struct Vindauge {
        QRect geometri;
        bool maksimert = false;
        friend bool operator==(const Vindauge &, const Vindauge &) = default;
    };
    enum class SkyMappeFeil { IkkjeMappe, Lager };
    // What the settings mirror last did: when a change last went out and came in, and the
    // other devices it sees in the sync folder.
    struct SkyStatus {
        QDateTime sendt;
        QDateTime motteke;
        QStringList einingar;
        friend bool operator==(const SkyStatus &, const SkyStatus &) = default;
    };

    // The store keys. Other devices, the sync mirror and older stores know these names.
    static inline const QString konsollAdresseNøkkel = QStringLiteral("konsollAdresse");
    static inline const QString untisAdresseNøkkel = QStringLiteral("untisAdresse");
    static inline const QString untisSokAdresseNøkkel = QStringLiteral("untisSokAdresse");
    static inline const QString skyMappeNøkkel = QStringLiteral("skyMappe");
    static inline const QString skyEiningNøkkel = QStringLiteral("skyEining");
    // Compact JSON with "sendt" and "motteke" (ISO 8601, absent when never) and "einingar".
    static inline const QString skyStatusNøkkel = QStringLiteral("skyStatus");
    static inline const QString klokkePortNøkkel = QStringLiteral("klokkePort");
    static inline const QString klokkeLokaltNettNøkkel = QStringLiteral("klokkeLokaltNett");
    // A list of compact JSON objects with "namn", "hash" (hex SHA-256 of the token) and "para"
    // (when, ISO 8601).
    static inline const QString klokkeEiningarNøkkel = QStringLiteral("klokkeEiningar");
    // Compact JSON with "x", "y", "breidde", "hogd" and "maksimert".
    static inline const QString vindaugeNøkkel = QStringLiteral("Vindauge");
    static inline const QString altIkonNavnNøkkel = QStringLiteral("altIkonNavn");
    static inline const QString språkNøkkel = QStringLiteral("currentLanguageKey");
    static inline const QString foretrekteSpråkNøkkel = QStringLiteral("AppleLanguages");
    static inline const QString tekstretningNøkkel = QStringLiteral("AppleTextDirection");
    static inline const QString høgreTilVenstreNøkkel =
        QStringLiteral("NSForceRightToLeftWritingDirection");
    static inline const QString skalViseSkjulteFagNøkkel = QStringLiteral("SkalViseSkjulteFag");
    static inline const QString untiskontoNøkkel = QStringLiteral("Untiskonto");
    static inline const QString harSettOppsettNøkkel = QStringLiteral("Harsettoppsett");
    static inline const QString eksportMappeNøkkel = QStringLiteral("eksportMappe");

    static inline const QString standardKonsollAdresse = QStringLiteral("http://127.0.0.1:8765/");
    static inline const QString standardUntisAdresse = QStringLiteral("https://mese.webuntis.com");
    static inline const QString standardUntisSokAdresse =
        QStringLiteral("https://schoolsearch.webuntis.com/schoolquery2");
    static constexpr quint16 standardKlokkePort = 47474;

    explicit Innstillingar(Lager &standard, QObject *parent = nullptr);

    // The store's file, for messages about a write that failed.
    QString filsti() const;

    // The console server that receives debugging lines.
    QString konsollAdresse() const;
    bool setKonsollAdresse(const QString &adresse);
    // The WebUntis server's base address for a link without a server of its own.
    QString untisAdresse() const;
    bool setUntisAdresse(const QString &adresse);
    // The address of the WebUntis school search.
    QString untisSokAdresse() const;
    bool setUntisSokAdresse(const QString &adresse);

    // The sync folder the group store is mirrored through, or empty.
    QString skyMappe() const;
    // Chooses `mappe`, a folder that exists, as the sync folder: stores its canonical path, and
    // with it this device's id there the first time. Gives the stored path.
    Resultat<QString, SkyMappeFeil> velSkyMappe(const QString &mappe);
    // No sync folder any more; the device keeps its id for a later one.
    bool fjernSkyMappe();
    // This device's id in the sync folder, or empty before a folder was first chosen.
    QString skyEining() const;
    // Gives this device a new id in the sync folder (another machine writes under the old one).
    bool setSkyEining(const QString &eining);
    // Written by the background service, which runs the mirror; read by the menu.
    SkyStatus skyStatus() const;
    bool setSkyStatus(const SkyStatus &status);

    // The port of the watch channel; 0 lets the system choose.
    quint16 klokkePort() const;
    bool setKlokkePort(quint16 port);
    // Whether the watch channel listens on the local network as well as on this machine.
    bool klokkeLokaltNett() const;
    bool setKlokkeLokaltNett(bool open);
    // The paired watch devices, each as its compact JSON.
    QStringList klokkeEiningar() const;
    bool setKlokkeEiningar(const QStringList &einingar);
    bool fjernKlokkeEiningar();

    std::optional<Vindauge> vindauge() const;
    // A maximised window keeps the place and size it had before it was maximised, when known.
    bool setVindauge(const QRect &geometri, bool maksimert);

    // The chosen application icon's name; empty for the standard icon.
    QString altIkonNavn() const;
    // An empty name takes the choice away.
    bool setAltIkonNavn(const QString &namn);

    // The chosen interface language's code, if one is chosen.
    std::optional<QString> språk() const;
    bool setSpråk(const QString &kode);
    // The languages the interface was last set up with, most wanted first, if known.
    std::optional<QStringList> foretrekteSpråk() const;
    bool setForetrekteSpråk(const QStringList &koder);
    // Whether texts run right to left; written as two keys in one go.
    bool høgreTilVenstre() const;
    // Whether both direction keys hold `rtl` already, so that writing them would change nothing.
    bool harHøgreTilVenstre(bool rtl) const;
    bool setHøgreTilVenstre(bool rtl);

    // Whether the day pages show hidden lessons.
    bool skalViseSkjulteFag() const;
    bool setSkalViseSkjulteFag(bool vis);
    bool vekslaSkalViseSkjulteFag();

    // The linked WebUntis class; a value that does not decode counts as no link.
    std::optional<WebUntisKonto> untiskonto() const;
    bool setUntiskonto(const WebUntisKonto &konto);
    bool fjernUntiskonto();

    // Whether the welcome page has been passed.
    bool harSettOppsett() const;
    bool setHarSettOppsett(bool sett);

    // The folder the timetable was last exported to, or empty before the first export.
    QString eksportMappe() const;
    bool setEksportMappe(const QString &mappe);

    // A port the user typed for the watch channel: a number from 1024 to 65535, since the
    // ports below are the system's; else none.
    static std::optional<quint16> klokkePortFrå(const QString &tekst);

signals:
    void konsollAdresseEndra();
    void untisAdresseEndra();
    void untisSokAdresseEndra();
    void skyMappeEndra();
    void skyEiningEndra();
    void skyStatusEndra();
    void klokkePortEndra();
    void klokkeLokaltNettEndra();
    void klokkeEiningarEndra();
    void vindaugeEndra();
    void altIkonNavnEndra();
    void spraakEndra();
    void foretrekteSpraakEndra();
    void hogreTilVenstreEndra();
    void skalViseSkjulteFagEndra();
    void untiskontoEndra();
    void harSettOppsettEndra();
    void eksportMappeEndra();

private:
    static quint16 klokkePort(const Lager &standard);
    static bool klokkeLokaltNett(const Lager &standard);
    static QString skyMappe(const Lager &standard);
    static Resultat<QString, SkyMappeFeil> velSkyMappe(Lager &standard, const QString &mappe);
    static std::optional<WebUntisKonto> untiskonto(const Lager &standard);
    void lagerEndra(const QString &nøkkel);
    QString tekst(const QString &nøkkel, const QString &utgangspunkt) const;

    Lager &m_standard;
};
