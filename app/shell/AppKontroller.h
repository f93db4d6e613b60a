// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sync/LanguageManager.h"

#include <QList>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class Hentestatus;
class MenyController;
class Tenester;
class TimeplanController;
class Velkommen;

Q_MOC_INCLUDE("menu/MenyController.h")
Q_MOC_INCLUDE("shell/Hentestatus.h")
Q_MOC_INCLUDE("shell/Tenester.h")
Q_MOC_INCLUDE("shell/Velkommen.h")

// The root screen: the five weekday pages in the pager, the menu button, and the launch
// cover that hides the pages until the warm-up of the navigation stacks has finished. The
// launch refresh of a linked class runs behind the stored week, whatever the network does;
// `hentestatus` is what the pages show of it. The view (App.qml) reports what happens
// on screen and carries out what this decides. It works on the process's services, which the
// view passes in (`tenester: Tenester`).
class AppKontroller : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tenester *tenester READ tenester WRITE setTenester REQUIRED)
    Q_PROPERTY(QList<QObject *> timeplanar READ timeplanarForQml NOTIFY timeplanarEndra)
    Q_PROPERTY(int startside READ startside CONSTANT)
    Q_PROPERTY(bool mekkarDet READ mekkarDet NOTIFY mekkarDetEndra)
    Q_PROPERTY(bool coverSynleg READ coverSynleg NOTIFY coverSynlegEndra)
    Q_PROPERTY(bool menyKnappSynleg READ menyKnappSynleg NOTIFY menyKnappSynlegEndra)
    Q_PROPERTY(qreal menyKnappAlpha READ menyKnappAlpha NOTIFY menyKnappAlphaEndra)
    Q_PROPERTY(LanguageManager *spraak READ spraak NOTIFY spraakEndra)
    Q_PROPERTY(Hentestatus *hentestatus READ hentestatus NOTIFY hentestatusEndra)
public:
    // For QML, which sets `tenester` at creation.
    explicit AppKontroller(QObject *parent = nullptr);
    explicit AppKontroller(Tenester &tenester, QObject *parent = nullptr);
    ~AppKontroller() override;

    Tenester *tenester() const { return m_tenester; }
    // Set once; later calls are ignored.
    void setTenester(Tenester *tenester);

    const QList<TimeplanController *> &timeplanar() const { return m_timeplanar; }
    QList<QObject *> timeplanarForQml() const;
    // Today's page: Monday 0 to Friday 4; Saturday and Sunday open on Friday.
    int startside() const;
    bool mekkarDet() const { return m_mekkarDet; }
    bool coverSynleg() const { return m_coverSynleg; }
    bool menyKnappSynleg() const { return m_menyKnappSynleg; }
    qreal menyKnappAlpha() const { return m_menyKnappAlpha; }
    // The interface language; a new choice shows at once in every text.
    LanguageManager *spraak() const { return m_språk; }
    // The launch refresh's progress mark and status line.
    Hentestatus *hentestatus() const { return m_hentestatus; }

    // The view has been built: apply the language, make the pages, start the launch refresh.
    Q_INVOKABLE void lastaView();
    // The root has appeared (also run again when the welcome page is passed).
    Q_INVOKABLE void harVist();
    // Navigation notifications of the page stacks; `dagEllerSider` tells whether the screen
    // is a day page or the pager itself.
    Q_INVOKABLE void navigasjonVilVise(bool dagEllerSider, bool interaktiv);
    Q_INVOKABLE void navigasjonHarVist(int stabel);
    Q_INVOKABLE void interaksjonSlutt(bool avbroten, bool dagEllerSider);
    // Where a detail screen asked for by page `side` goes: -1 over the whole pager (regular
    // width), else onto the page's own stack.
    Q_INVOKABLE int opneDetalj(int side, bool regular);
    // The cover's fade has ended.
    Q_INVOKABLE void coverLofta();
    // A new menu over this root's services; the caller (the view) owns it.
    Q_INVOKABLE MenyController *lagMeny();

signals:
    void timeplanarEndra();
    void mekkarDetEndra();
    void coverSynlegEndra();
    void menyKnappSynlegEndra();
    void menyKnappAlphaEndra();
    void spraakEndra();
    void hentestatusEndra();
    // Show the welcome page with its controller; the view owns it from then on.
    void visVelkommen(Velkommen *kontroller);
    // Warm-up: create the add buttons and push a detail screen onto the first stack.
    void lagAddKnappar();
    void pushVarmOpp();
    void poppUtanAnimasjon(int stabel);
    void loftCover();

private:
    void tikk();
    void sluttVarmOpp();
    void proevLoftCover();
    void settMenyKnappAlpha(qreal alpha);

    Tenester *m_tenester = nullptr;
    LanguageManager *m_språk = nullptr;
    Hentestatus *m_hentestatus = nullptr;
    QList<TimeplanController *> m_timeplanar;
    bool m_mekkarDet = true;
    bool m_coverSynleg = true;
    bool m_menyKnappSynleg = false;
    qreal m_menyKnappAlpha = 1.0;
    int m_detQueue = 0;
    int m_ventandeTikk = 0;
    // The warm-up screen is on the first stack and has not yet been taken off.
    bool m_varmOppUte = false;
};
