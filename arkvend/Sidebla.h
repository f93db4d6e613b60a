// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "arkvend/ArkvendEksport.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// What the horizontal and the vertical pager share, along whichever axis they page: the chosen
// page, the background colour, when the user may scroll, moving to a page, and the reports to
// swipe listeners (see SideControllerDelegat.h). A pager gives the length of one page along its
// axis and how many pages it has.
class ARKVEND_EXPORT Sidebla : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int side READ side NOTIFY sideChanged)
    Q_PROPERTY(QColor bakgrunnsFarge READ bakgrunnsFarge WRITE setBakgrunnsFarge NOTIFY
                   bakgrunnsFargeChanged)
    Q_PROPERTY(bool rullingPaa READ rullingPaa NOTIFY rullingPaaChanged)

public:
    int side() const { return m_valdSide; }
    QColor bakgrunnsFarge() const { return m_bakgrunnsFarge; }
    void setBakgrunnsFarge(const QColor &farge);
    // The user may scroll: allowed by tillatSveiping, and the pager's own conditions.
    bool rullingPaa() const { return m_sveipingTillaten && kanRulle(); }

    // Where a user's scroll settles when let go at content position innhald moving at fart
    // pixels per second (positive when the position grows).
    Q_INVOKABLE qreal sideMaal(qreal innhald, qreal fart) const;
    // Moves the chosen page by steg pages, staying within the pages (the keyboard's paging).
    // Does nothing while the user may not scroll. Returns whether the page changed.
    Q_INVOKABLE bool bla(int steg);

public slots:
    // Chooses page n (not checked against the pages), scrolls there and reports it to the
    // listeners 0.25 seconds later.
    void setSide(int n);
    // Adds a listener; listeners are never removed. A listener without a parent becomes the
    // pager's child and lives as long as the pager.
    void setDelegat(QObject *lyttar);
    void tillatSveiping(bool tillat);

    void scrollViewWillBeginDragging();
    void scrollViewDidScroll(qreal innhald);
    void scrollViewDidEndDecelerating(qreal innhald);

signals:
    void sideChanged();
    void bakgrunnsFargeChanged();
    void rullingPaaChanged();
    // The view shall scroll its content to this position, animated or at once.
    void rullTil(qreal innhald, bool animert);

    // Swipe listener operations.
    void startaSveiping();
    void sveipar(int mot, double progresjon);
    void fullforteSveiping(int til);

protected:
    explicit Sidebla(QObject *parent = nullptr);

    // One page's length along the axis the pager scrolls.
    virtual qreal sidelengd() const = 0;
    virtual int sidetal() const = 0;
    // The pager's own conditions for scrolling, besides tillatSveiping.
    virtual bool kanRulle() const { return true; }

    void setValdSide(int side);
    // Scrolls to the chosen page and reports it to the listeners 0.25 seconds later.
    void gaaTilValdSide();
    // Reports rullingPaaChanged when rullingPaa() changed.
    void meldRulling();

private:
    int m_valdSide = 0;
    QColor m_bakgrunnsFarge = Qt::white;
    bool m_sveipingTillaten = true;
    bool m_rullingPaa = true;
};
