// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "arkvend/ArkvendEksport.h"
#include "arkvend/Sidebla.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The horizontal pager: a fixed list of pages side by side. In a compact-width pager one page
// fills the view and the user swipes between them; in a regular-width pager (at least 800
// logical pixels wide) every page shows at once, each a fifth of the width, without scrolling.
// This class holds the behaviour: the layout numbers and the appearance cover; the chosen page,
// when scrolling is on and the reports to swipe listeners are Sidebla's.
// The look (SideView.qml) tells it its width, the number of pages and what the user does, and
// lays the pages out as it says.
class ARKVEND_EXPORT SideController : public Sidebla {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int talSider READ talSider WRITE setTalSider NOTIFY oppsettChanged)
    Q_PROPERTY(qreal breidd READ breidd WRITE setBreidd NOTIFY oppsettChanged)
    Q_PROPERTY(Breiddsklasse breiddsklasse READ breiddsklasse NOTIFY oppsettChanged)
    Q_PROPERTY(Breiddsklasse sideOppsett READ sideOppsett NOTIFY sideOppsettChanged)
    Q_PROPERTY(qreal sideBreidd READ sideBreidd NOTIFY oppsettChanged)
    Q_PROPERTY(QList<qreal> sideXar READ sideXar NOTIFY oppsettChanged)
    Q_PROPERTY(qreal innhaldBreidd READ innhaldBreidd NOTIFY oppsettChanged)
    Q_PROPERTY(bool dekt READ dekt NOTIFY dektChanged)

public:
    enum Breiddsklasse { Kompakt, Regular };
    Q_ENUM(Breiddsklasse)

    static constexpr qreal regularFraBreidd = 800;
    static constexpr qreal regularSidedel = 0.2;

    explicit SideController(QObject *parent = nullptr);

    // How many pages the view shows; the view sets it once when it is created.
    int talSider() const { return m_talSider; }
    void setTalSider(int talSider);
    // The pager's width in logical pixels, set by the view whenever it changes.
    qreal breidd() const { return m_breidd; }
    void setBreidd(qreal breidd);

    // The width class of the current width.
    Breiddsklasse breiddsklasse() const;
    // The width class the pages are laid out for (set by oppdaterLayout).
    Breiddsklasse sideOppsett() const { return m_sideOppsett; }
    qreal sideBreidd() const;
    // Left edge of each page: in the scrolled content (compact) or in the pager (regular).
    QList<qreal> sideXar() const;
    qreal innhaldBreidd() const;
    // The appearance cover is up (from viewWillAppear to viewDidAppear).
    bool dekt() const { return m_dekt; }

public slots:
    // Lays the pages out again for the current width class.
    void oppdaterLayout();

    void viewWillAppear();
    void viewDidAppear();
    // Writes where the user touched the pager to standard output.
    void touchesBegan(QPointF punkt);

signals:
    void oppsettChanged();
    void sideOppsettChanged();
    void dektChanged();

protected:
    qreal sidelengd() const override { return m_breidd; }
    int sidetal() const override { return m_talSider; }
    // Only a compact layout scrolls, and not while the appearance cover is up.
    bool kanRulle() const override { return m_sideOppsett == Kompakt && !m_dekt; }

private:
    void setDekt(bool dekt);

    int m_talSider = 0;
    qreal m_breidd = 0;
    std::optional<Breiddsklasse> m_forrigeKlasse;
    Breiddsklasse m_sideOppsett = Kompakt;
    bool m_dekt = false;
};
