#pragma once

#include "arkvend/ArkvendEksport.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The vertical pager: pages stacked one view height each in a vertically paging scroll view.
// Unlike the horizontal pager it has no regular-width layout and no appearance cover, and its
// pages can be replaced after it was made (setSider). It reports to the same swipe listeners
// (see SideControllerDelegat.h), measured along the vertical axis.
// This class holds the behaviour: the pages, the chosen page, the layout numbers, when scrolling
// is on, and the reports. The look (VertikalSideView.qml) gives it the pages, its height and
// what the user does, and places the pages where it says.
class ARKVEND_EXPORT VertikalSideController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int side READ side NOTIFY sideChanged)
    Q_PROPERTY(QColor bakgrunnsFarge READ bakgrunnsFarge WRITE setBakgrunnsFarge NOTIFY
                   bakgrunnsFargeChanged)
    Q_PROPERTY(QList<QObject *> sider READ sider NOTIFY siderChanged)
    Q_PROPERTY(qreal hogd READ hogd WRITE setHogd NOTIFY oppsettChanged)
    Q_PROPERTY(QList<qreal> sideYar READ sideYar NOTIFY oppsettChanged)
    Q_PROPERTY(qreal innhaldHogd READ innhaldHogd NOTIFY oppsettChanged)
    Q_PROPERTY(bool rullingPaa READ rullingPaa NOTIFY rullingPaaChanged)

public:
    explicit VertikalSideController(QObject *parent = nullptr);

    int side() const { return m_valdSide; }
    QColor bakgrunnsFarge() const { return m_bakgrunnsFarge; }
    void setBakgrunnsFarge(const QColor &farge);

    // The pages, in display order from the top.
    QList<QObject *> sider() const { return m_sider; }
    // The pager's height in logical pixels (one page), set by the view whenever it changes.
    qreal hogd() const { return m_hogd; }
    void setHogd(qreal hogd);

    // Top edge of each page in the scrolled content.
    QList<qreal> sideYar() const;
    qreal innhaldHogd() const { return m_sider.size() * m_hogd; }
    // The user may scroll: allowed by tillatSveiping.
    bool rullingPaa() const { return m_sveipingTillaten; }

    // Where a user's scroll settles when let go at content y innhaldY moving at fart pixels
    // per second (positive when content y grows).
    Q_INVOKABLE qreal sideMaal(qreal innhaldY, qreal fart) const;
    // Moves the chosen page by steg pages, staying within the pages (the keyboard's paging).
    // Does nothing while the user may not scroll. Returns whether the page changed.
    Q_INVOKABLE bool bla(int steg);

public slots:
    // Chooses page n (not checked against the pages), scrolls there and reports it to the
    // listeners 0.25 seconds later.
    void setSide(int n);
    // Replaces the pages. The same pages in the same order change nothing. Pages that stay
    // move to their new place, pages no longer in the list leave the view (siderFjerna; the
    // pager does not delete them). A chosen page past the new list's end moves to its last
    // page, which the listeners hear as a page change. Empty and repeated entries are dropped.
    void setSider(const QList<QObject *> &sider);
    // Adds a listener; listeners are never removed. A listener without a parent becomes the
    // pager's child and lives as long as the pager.
    void setDelegat(QObject *lyttar);
    void tillatSveiping(bool tillat);

    void scrollViewWillBeginDragging();
    void scrollViewDidScroll(qreal innhaldY);
    void scrollViewDidEndDecelerating(qreal innhaldY);

signals:
    void sideChanged();
    void bakgrunnsFargeChanged();
    void siderChanged();
    void oppsettChanged();
    void rullingPaaChanged();
    // These pages are no longer the pager's; the view takes them out.
    void siderFjerna(const QList<QObject *> &sider);
    // The view shall scroll its content to y, animated or at once.
    void rullTil(qreal innhaldY, bool animert);

    // Swipe listener operations.
    void startaSveiping();
    void sveipar(int mot, double progresjon);
    void fullforteSveiping(int til);

private:
    void setValdSide(int side);
    void gaaTilValdSide();
    void sideOydelagd(QObject *side);
    // After the pages changed: tells the view and keeps the chosen page among them.
    void siderBytte();

    QList<QObject *> m_sider;
    int m_valdSide = 0;
    QColor m_bakgrunnsFarge = Qt::white;
    qreal m_hogd = 0;
    bool m_sveipingTillaten = true;
};
