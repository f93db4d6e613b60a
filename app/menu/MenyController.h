// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Appikon.h"
#include "MenyCelleData.h"
#include "menu/untis/WebUntisOppdatering.h"

#include "grimbrekk/Elements.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("brakvel/ModalActionsheetKontroller.h")
Q_MOC_INCLUDE("menu/KlokkeKontroller.h")
Q_MOC_INCLUDE("menu/untis/UntisKoplingKontroller.h")
Q_MOC_INCLUDE("views/LoadingKontroller.h")

class KlokkeKontroller;
class Klokkeklient;
class LanguageManager;
class LoadingKontroller;
class ModalActionsheetKontroller;
class UntisKoplingKontroller;
class Innstillingar;
class Lager;
class UntisKlient;

// The menu: the program's settings as a list of entries, each with a title, a subtitle and a
// button: the interface language, the app icon, hidden lessons, the WebUntis link (link, change
// class, unlink), the timetable file (import, export), reset, the paired watches and the sync
// folder. Which entries show depends on whether a class is linked when the menu opens.
//
// The actions that need a chooser, a file dialog, an alert or another screen ask the view for
// it with a signal, and the view answers through the matching invokable. Every page follows the
// stores, so what an action writes shows at once.
class MenyController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the root screen")
    Q_PROPERTY(QString tittel READ tittel CONSTANT)
    Q_PROPERTY(QList<MenyCelleData *> celler READ celler CONSTANT)
    // The app icons, for the icon chooser.
    Q_PROPERTY(Appikon *appikon READ appikon CONSTANT)
    // A short note after a finished export, naming the file; empty once it has gone.
    Q_PROPERTY(QString eksportMelding READ eksportMelding NOTIFY eksportMeldingEndra)
public:
    // How long the export note shows.
    static constexpr int eksportMeldingMs = 4000;

    MenyController(Lager &gruppe, Innstillingar &innstillingar, const UntisKlient &klient,
                   WebUntisOppdatering &oppdatering, LanguageManager &språk, Klokkeklient &klokke,
                   QObject *parent = nullptr);

    QString tittel() const { return tr("Meny"); }
    QList<MenyCelleData *> celler() const { return m_celler; }
    Appikon *appikon() const { return m_appikon; }
    QString eksportMelding() const { return m_eksportMelding; }
    // The entries of the icon, the hidden lessons and the class, shown or not.
    MenyCelleData *nyttIkonMeny() const { return m_nyttIkonMeny; }
    MenyCelleData *visSkjulteFagMeny() const { return m_visSkjulteFagMeny; }
    MenyCelleData *webUntisEndreKlasseMeny() const { return m_webUntisEndreKlasseMeny; }
    MenyCelleData *klokkeMeny() const { return m_klokkeMeny; }
    MenyCelleData *synkroniseringMeny() const { return m_synkroniseringMeny; }

    // The buttons' actions.
    Q_INVOKABLE void velNyttSprak();
    Q_INVOKABLE void velNyttAppikon();
    Q_INVOKABLE void toggleSkjulteFag();
    Q_INVOKABLE void kopleWebUntis();
    Q_INVOKABLE void endreKlasseForWebUntis();
    Q_INVOKABLE void fjernWebUntis();
    Q_INVOKABLE void importerTimeplan();
    Q_INVOKABLE void eksporterTimeplan();
    Q_INVOKABLE void resetTimeplan();
    Q_INVOKABLE void kopleKlokke();
    Q_INVOKABLE void velSynkronisering();
    Q_INVOKABLE void visPaaminningar();
    Q_INVOKABLE void avbryt();

    // Where the save dialog proposes to write the file: "timeplan.json" in the folder of the
    // last export, else in the user's documents folder (or home).
    Q_INVOKABLE QUrl eksportforslag() const;
    // Where the file dialogs start: the folder of the last export, else the documents folder
    // (or home).
    Q_INVOKABLE QUrl dialogmappe() const;

    // The view's answers.
    Q_INVOKABLE void spraakValt(int indeks);
    Q_INVOKABLE void ikonValt(int indeks);
    Q_INVOKABLE void klasseValt(int indeks);
    Q_INVOKABLE void eksporterTil(const QUrl &fil);
    Q_INVOKABLE void importerFra(const QUrl &fil);
    Q_INVOKABLE void tomVeka();
    // The sync folder's choices: a folder chooser (visMappeval), or no folder.
    Q_INVOKABLE void velSkyMappe();
    Q_INVOKABLE void sluttSynkronisere();
    Q_INVOKABLE void skyMappeValt(const QUrl &mappe);

signals:
    // A list chooser with these rows and images, the row `valt` marked; the choice goes to
    // spraakValt or klasseValt.
    void visSpraakval(const QStringList &namn, int valt);
    // The icon chooser over appikon; its choice goes to ikonValt.
    void visIkonval();
    void visKlasseval(const QStringList &namn, int valt);
    // The linking screen; the menu closes once a class is linked there.
    void visKopling(UntisKoplingKontroller *kopling);
    // A save dialog for the timetable file (see eksportforslag); the file goes to eksporterTil.
    void visEksport();
    // An open dialog for a timetable file; the file goes to importerFra.
    void visImport();
    // The "Er du sikker" alert; "Ja" calls tomVeka.
    void visReset();
    // An alert with one "Ok" button.
    void visFeil(const QString &tittel, const QString &melding);
    // What an import left out of the file, as an alert whose "Ok" closes the menu (avbryt).
    void visMerknad(const QString &tittel, const QString &melding);
    // The watch screen; it goes once it has closed.
    void visKlokke(KlokkeKontroller *klokke);
    // A folder chooser that starts in `mappe`; the folder goes to skyMappeValt.
    void visMappeval(const QUrl &mappe);
    // The sync folder's choices as an action sheet.
    void visSkyval(ModalActionsheetKontroller *ark);
    // The refresh after a class change shows the loading overlay over the menu meanwhile.
    void visLasting(LoadingKontroller *lasting);
    // The list of pending reminders.
    void opnePaaminningar();
    // The menu is done and the view closes it.
    void lukk();
    void eksportMeldingEndra();

private:
    void bygg();
    // The alert for a change the stores could not keep.
    void visEndringaFeila();
    MenyCelleData *leggTil(MenyCelleData::Innhald innhald);

    Lager &m_gruppe;
    Innstillingar &m_innstillingar;
    const UntisKlient &m_klient;
    WebUntisOppdatering &m_oppdatering;
    LanguageManager &m_språk;
    Klokkeklient &m_klokke;
    Appikon *m_appikon;
    QList<MenyCelleData *> m_celler;
    MenyCelleData *m_nyttIkonMeny = nullptr;
    MenyCelleData *m_visSkjulteFagMeny = nullptr;
    MenyCelleData *m_webUntisEndreKlasseMeny = nullptr;
    MenyCelleData *m_klokkeMeny = nullptr;
    MenyCelleData *m_synkroniseringMeny = nullptr;
    QPointer<ModalActionsheetKontroller> m_skyval;
    // The classes of the last class list, in the order received.
    QList<Elements::Klasse> m_klassar;
    QString m_eksportMelding;
    QTimer m_eksportMeldingTid;
};
