// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DagvalRader.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// The day chooser: a small modal list with a checkmark on the current choice. It is used once:
// the user chooses a row, and the chosen index goes to `action` and the signal `valt`, or the
// user cancels, and nothing is reported. Its view (Dagval.qml) draws the rows, runs the
// waves and reports taps; this class decides what a tap means and when each step happens.
//
// Two kinds:
// - the weekday chooser (`dag` set): the five weekdays in the interface language, the day
//   whose title was tapped marked;
// - the list chooser (`dagar` set, with optional `bilder` and `dagIdx`): the caller's titles.
//
// Choosing runs, in this order: the checkmark moves to the tapped row (fades of `SjekkTid`);
// then `action` (unless `kjoyrActionEtterDismiss`) and the exit wave (`utgang`); then, after
// `lukkEtter()`, the dismissal (`avvis`); when the view reports the chooser gone
// (`erAvvist`), `action` runs if it was held back. Cancelling runs the cancel wave
// (`avbrytast`) and, `AvbrytAvvisEtter` later, the dismissal; `action` is never called.
class DagvalPopover : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList dagarKeys READ dagarKeys CONSTANT)
    Q_PROPERTY(QString dag READ dag WRITE setDag NOTIFY raderEndra)
    Q_PROPERTY(QStringList dagar READ dagar WRITE setDagar NOTIFY raderEndra)
    Q_PROPERTY(QStringList bilder READ bilder WRITE setBilder NOTIFY raderEndra)
    Q_PROPERTY(bool skalOverskriveDagar READ skalOverskriveDagar NOTIFY raderEndra)
    Q_PROPERTY(int dagIdx READ dagIdx WRITE setDagIdx NOTIFY raderEndra)
    Q_PROPERTY(DagvalRader *rader READ rader CONSTANT)
    Q_PROPERTY(QString tittel READ tittel WRITE setTittel NOTIFY tittelEndra)
    Q_PROPERTY(bool kjoyrActionEtterDismiss READ kjoyrActionEtterDismiss WRITE
                   setKjoyrActionEtterDismiss NOTIFY kjoyrActionEtterDismissEndra)
    Q_PROPERTY(qreal cellehogde READ cellehogde CONSTANT)
    Q_PROPERTY(bool harAnimert READ harAnimert NOTIFY harAnimertEndra)
    Q_PROPERTY(int valtCelle READ valtCelle NOTIFY valtCelleEndra)
    Q_PROPERTY(bool erOpen READ erOpen NOTIFY tilstandEndra)
public:
    using Action = std::function<void(int)>;

    // Lengths and steps of the animations, in milliseconds.
    enum Tid {
        // The backdrop fades in, then the visible rows slide in one after another.
        BakgrunnInnTid = 150,
        RadInnTid = 150,
        RadInnSteg = 35,
        // The checkmark's fade, out on the old row and in on the tapped one.
        SjekkTid = 200,
        // The exit wave after a choice, and the cancel wave.
        RadUtTid = 150,
        RadUtSteg = 50,
        AvbrytTid = 200,
        AvbrytSteg = 50,
        AvbrytAvvisEtter = 100,
        // The cross-dissolve that takes the chooser away.
        AvvisTid = 300,
    };
    Q_ENUM(Tid)

    // For QML: a weekday chooser until `dag` or `dagar` is set.
    explicit DagvalPopover(QObject *parent = nullptr);
    // The weekday chooser for the day page with weekday key `dag`.
    DagvalPopover(const QString &dag, Action action, QObject *parent = nullptr);
    // The list chooser: the titles, their images (there may be fewer), and the row to mark
    // (none given: the first).
    DagvalPopover(const QStringList &dagar, const QStringList &bilder, std::optional<int> dagIdx,
                  Action action, QObject *parent = nullptr);

    QStringList dagarKeys() const;
    QString dag() const { return m_dag; }
    // Makes this the weekday chooser with `dag` marked; ignored once titles are given.
    void setDag(const QString &dag);
    QStringList dagar() const { return m_dagar; }
    // Makes this a list chooser with these titles.
    void setDagar(const QStringList &dagar);
    QStringList bilder() const { return m_bilder; }
    void setBilder(const QStringList &bilder);
    bool skalOverskriveDagar() const { return m_skalOverskriveDagar; }
    int dagIdx() const { return m_dagIdx; }
    void setDagIdx(int dagIdx);
    DagvalRader *rader() { return &m_rader; }
    // The chooser's name for assistive technology.
    QString tittel() const;
    void setTittel(const QString &tittel);
    bool kjoyrActionEtterDismiss() const { return m_kjøyrActionEtterDismiss; }
    void setKjoyrActionEtterDismiss(bool etter);
    void setAction(Action action) { m_action = std::move(action); }
    qreal cellehogde() const { return m_cellehøgde; }
    bool harAnimert() const { return m_harAnimert; }
    // The row that carries the checkmark, -1 for none (the marked row is not in the list).
    int valtCelle() const { return m_valtCelle; }
    // Neither chosen nor cancelled yet.
    bool erOpen() const { return m_tilstand == Tilstand::Open; }

    // The table's height in a view `viewHogd` high: every row, but no higher than the view.
    Q_INVOKABLE qreal tabellHogd(qreal viewHogd) const;
    // The delay before row `synleg` (0 for the top visible row) slides in, out after a
    // choice (`synleg` counting in the exit order), or out on cancelling.
    Q_INVOKABLE int inngangForseinking(int synleg) const { return RadInnSteg * synleg; }
    Q_INVOKABLE int utgangForseinking(int steg) const { return RadUtSteg * steg; }
    Q_INVOKABLE int avbrytForseinking(int synleg) const { return AvbrytSteg * synleg; }
    // From the end of the checkmark's fade to the dismissal.
    int lukkEtter() const;
    // The order of the exit wave over the visible rows `fyrste` to `siste`: the tapped row,
    // the rows below it downward, then the rows above it upward.
    static QList<int> utgangsrekkjefolgje(int tappa, int fyrste, int siste);

    // A row has slid into place.
    Q_INVOKABLE void radAnimert();
    // The user chose row `rad`; `fyrsteSynlege` to `sisteSynlege` are the rows on screen.
    // Ignored after a choice or a cancel, or outside the list.
    Q_INVOKABLE void vel(int rad, int fyrsteSynlege, int sisteSynlege);
    // The user closed the chooser without a choice. Ignored after a choice.
    Q_INVOKABLE void avbryt();
    // The view has taken the chooser away.
    Q_INVOKABLE void erAvvist();

signals:
    void raderEndra();
    void tittelEndra();
    void kjoyrActionEtterDismissEndra();
    void harAnimertEndra();
    void valtCelleEndra();
    void tilstandEndra();
    // The view runs the exit wave: the rows in this order, each `RadUtSteg` after the last.
    void utgang(const QList<int> &rekkjefolgje);
    // The view runs the cancel wave over the visible rows.
    void avbrytast();
    // The view takes the chooser away (a cross-dissolve) and then calls erAvvist().
    void avvis();
    // The chosen index, at the moment `action` runs.
    void valt(int indeks);
    // The chooser is gone; it is not used again.
    void erLukka();

private:
    enum class Tilstand { Open, Valt, Avbroten, Lukka };

    void oppdaterRader();
    void setValtCelle(int rad);
    void setTilstand(Tilstand tilstand);
    void sjekkFerdig(int rad, int fyrste, int siste);
    void køyrAction();

    QString m_dag;
    QStringList m_dagar;
    QStringList m_bilder;
    bool m_skalOverskriveDagar = false;
    int m_dagIdx = 0;
    DagvalRader m_rader;
    QString m_tittel;
    Action m_action;
    bool m_kjøyrActionEtterDismiss = false;
    const qreal m_cellehøgde = 56;
    bool m_harAnimert = false;
    int m_valtCelle = -1;
    Tilstand m_tilstand = Tilstand::Open;
    std::optional<int> m_valtIndeks;
    bool m_actionKøyrd = false;
};
