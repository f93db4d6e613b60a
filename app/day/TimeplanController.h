#pragma once

#include "model/FagCelleData.h"

#include <QList>
#include <QObject>
#include <QPair>

class Lager;
class SkjulteFagMirror;

// The screen of one weekday: loads the day's lessons from the group store, leaves out
// hidden ones unless the user asked to see them, orders them by start time, works out which
// lessons share a start time, and writes the whole list back (hidden ones included).
class TimeplanController : public QObject {
    Q_OBJECT
public:
    // For each shown lesson: the size of its start-time group and whether it is the last one.
    using MultiCeller = QList<QPair<int, bool>>;
    struct Gruppering {
        MultiCeller multiCeller;
        int talRadar = 0;
    };

    explicit TimeplanController(QObject *parent = nullptr);
    TimeplanController(Lager &gruppe, Lager &standard, SkjulteFagMirror &skjulte,
                       QObject *parent = nullptr);

    QString dag() const { return m_dag; }
    void setDag(const QString &dag) { m_dag = dag; }

    const QList<FagCelleData> &celler() const { return m_celler; }
    // Replaces the lessons and runs the refresh step.
    void setCeller(const QList<FagCelleData> &celler);
    const MultiCeller &multiCeller() const { return m_multiCeller; }
    int talRadar() const { return m_talRadar; }
    // Lessons of the day the hidden filter took out since the last load; stored with the rest.
    const QList<FagCelleData> &haldneAttende() const { return m_haldneAttende; }

    void oppfrisk();
    bool lagre();
    void lastInn();
    void leggTilFag(const FagCelleData &fag);

    QList<FagCelleData> sorterOgFiltrer(const QList<FagCelleData> &liste);
    // Whether `a` starts strictly earlier than `b`; a start that does not read as a time
    // counts as the current time.
    static bool erFør(const FagCelleData &a, const FagCelleData &b);
    static Gruppering grupper(const QList<FagCelleData> &celler);

signals:
    // The shown list changed and the view should redraw it.
    void listeLastaOm();

private:
    Lager &m_gruppe;
    Lager &m_standard;
    SkjulteFagMirror &m_skjulte;
    QString m_dag;
    QList<FagCelleData> m_celler;
    MultiCeller m_multiCeller;
    int m_talRadar = 0;
    QList<FagCelleData> m_haldneAttende;
};
