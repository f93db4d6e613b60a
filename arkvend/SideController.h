#pragma once

#include "arkvend/ArkvendEksport.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The horizontal pager: a fixed list of pages side by side. In a compact-width pager one page
// fills the view and the user swipes between them; in a regular-width pager (at least 800
// logical pixels wide) every page shows at once, each a fifth of the width, without scrolling.
// This class holds the behaviour: the chosen page, the layout numbers, when scrolling is on,
// the appearance cover, and the reports to swipe listeners (see SideControllerDelegat.h).
// The look (SideView.qml) tells it its width, the number of pages and what the user does, and
// lays the pages out as it says.
class ARKVEND_EXPORT SideController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int side READ side NOTIFY sideChanged)
    Q_PROPERTY(QColor bakgrunnsFarge READ bakgrunnsFarge WRITE setBakgrunnsFarge NOTIFY
                   bakgrunnsFargeChanged)
    Q_PROPERTY(int talSider READ talSider WRITE setTalSider NOTIFY oppsettChanged)
    Q_PROPERTY(qreal breidd READ breidd WRITE setBreidd NOTIFY oppsettChanged)
    Q_PROPERTY(Breiddsklasse breiddsklasse READ breiddsklasse NOTIFY oppsettChanged)
    Q_PROPERTY(Breiddsklasse sideOppsett READ sideOppsett NOTIFY sideOppsettChanged)
    Q_PROPERTY(qreal sideBreidd READ sideBreidd NOTIFY oppsettChanged)
    Q_PROPERTY(QList<qreal> sideXar READ sideXar NOTIFY oppsettChanged)
    Q_PROPERTY(qreal innhaldBreidd READ innhaldBreidd NOTIFY oppsettChanged)
    Q_PROPERTY(bool rullingPaa READ rullingPaa NOTIFY rullingPaaChanged)
    Q_PROPERTY(bool dekt READ dekt NOTIFY dektChanged)

public:
    enum Breiddsklasse { Kompakt, Regular };
    Q_ENUM(Breiddsklasse)

    static constexpr qreal regularFraBreidd = 800;
    static constexpr qreal regularSidedel = 0.2;

    explicit SideController(QObject *parent = nullptr);

    int side() const { return m_valdSide; }
    QColor bakgrunnsFarge() const { return m_bakgrunnsFarge; }
    void setBakgrunnsFarge(const QColor &farge);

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
    // The user may scroll: compact layout, allowed by tillatSveiping, and not covered.
    bool rullingPaa() const;
    // The appearance cover is up (from viewWillAppear to viewDidAppear).
    bool dekt() const { return m_dekt; }

    // Where a user's scroll settles when let go at content x innhaldX moving at fart pixels
    // per second (positive when content x grows).
    Q_INVOKABLE qreal sideMaal(qreal innhaldX, qreal fart) const;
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
    // Lays the pages out again for the current width class.
    void oppdaterLayout();

    void viewWillAppear();
    void viewDidAppear();
    void scrollViewWillBeginDragging();
    void scrollViewDidScroll(qreal innhaldX);
    void scrollViewDidEndDecelerating(qreal innhaldX);
    // Writes where the user touched the pager to standard output.
    void touchesBegan(QPointF punkt);

signals:
    void sideChanged();
    void bakgrunnsFargeChanged();
    void oppsettChanged();
    void sideOppsettChanged();
    void rullingPaaChanged();
    void dektChanged();
    // The view shall scroll its content to x, animated or at once.
    void rullTil(qreal innhaldX, bool animert);

    // Swipe listener operations.
    void startaSveiping();
    void sveipar(int mot, double progresjon);
    void fullforteSveiping(int til);

private:
    void setValdSide(int side);
    void setDekt(bool dekt);
    void gaaTilValdSide();
    void meldRulling();

    int m_valdSide = 0;
    QColor m_bakgrunnsFarge = Qt::white;
    int m_talSider = 0;
    qreal m_breidd = 0;
    std::optional<Breiddsklasse> m_forrigeKlasse;
    Breiddsklasse m_sideOppsett = Kompakt;
    bool m_sveipingTillaten = true;
    bool m_dekt = false;
    bool m_rullingPaa = true;
};
