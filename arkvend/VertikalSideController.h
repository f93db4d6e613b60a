// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "arkvend/ArkvendEksport.h"
#include "arkvend/Sidebla.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The vertical pager: pages stacked one view height each in a vertically paging scroll view.
// Unlike the horizontal pager it has no regular-width layout and no appearance cover, and its
// pages can be replaced after it was made (setSider). It reports to the same swipe listeners
// (see SideControllerDelegat.h), measured along the vertical axis.
// This class holds the pages and the layout numbers; the chosen page, when scrolling is on and
// the reports are Sidebla's. The look (VertikalSideView.qml) gives it the pages, its height and
// what the user does, and places the pages where it says.
class ARKVEND_EXPORT VertikalSideController : public Sidebla {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QObject *> sider READ sider NOTIFY siderChanged)
    Q_PROPERTY(qreal hogd READ hogd WRITE setHogd NOTIFY oppsettChanged)
    Q_PROPERTY(QList<qreal> sideYar READ sideYar NOTIFY oppsettChanged)
    Q_PROPERTY(qreal innhaldHogd READ innhaldHogd NOTIFY oppsettChanged)

public:
    explicit VertikalSideController(QObject *parent = nullptr);

    // The pages, in display order from the top.
    QList<QObject *> sider() const { return m_sider; }
    // The pager's height in logical pixels (one page), set by the view whenever it changes.
    qreal hogd() const { return m_hogd; }
    void setHogd(qreal hogd);

    // Top edge of each page in the scrolled content.
    QList<qreal> sideYar() const;
    qreal innhaldHogd() const { return m_sider.size() * m_hogd; }

public slots:
    // Replaces the pages. The same pages in the same order change nothing. Pages that stay
    // move to their new place, pages no longer in the list leave the view (siderFjerna; the
    // pager does not delete them). A chosen page past the new list's end moves to its last
    // page, which the listeners hear as a page change. Empty and repeated entries are dropped.
    void setSider(const QList<QObject *> &sider);

signals:
    void siderChanged();
    void oppsettChanged();
    // These pages are no longer the pager's; the view takes them out.
    void siderFjerna(const QList<QObject *> &sider);

protected:
    qreal sidelengd() const override { return m_hogd; }
    int sidetal() const override { return int(m_sider.size()); }

private:
    void sideOydelagd(QObject *side);
    // After the pages changed: tells the view and keeps the chosen page among them.
    void siderBytte();

    QList<QObject *> m_sider;
    qreal m_hogd = 0;
};
