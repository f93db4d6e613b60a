// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// An image in one colour: every visible pixel of `kjelde` (an SVG or another image, from the
// resources or a local file) takes `farge`. It is drawn at the item's size, so it stays sharp,
// and its corners are rounded by `hjorneRadius`.
class Tintbilete : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl kjelde READ kjelde WRITE setKjelde NOTIFY kjeldeChanged)
    Q_PROPERTY(QColor farge READ farge WRITE setFarge NOTIFY fargeChanged)
    Q_PROPERTY(
        qreal hjorneRadius READ hjorneRadius WRITE setHjorneRadius NOTIFY hjorneRadiusChanged)

public:
    explicit Tintbilete(QQuickItem *parent = nullptr);

    QUrl kjelde() const { return m_kjelde; }
    void setKjelde(const QUrl &kjelde);
    QColor farge() const { return m_farge; }
    void setFarge(const QColor &farge);
    qreal hjorneRadius() const { return m_hjorneRadius; }
    void setHjorneRadius(qreal radius);

    void paint(QPainter *malar) override;

signals:
    void kjeldeChanged();
    void fargeChanged();
    void hjorneRadiusChanged();

private:
    QImage teikn(const QSize &storleik) const;

    QUrl m_kjelde;
    QColor m_farge = Qt::black;
    qreal m_hjorneRadius = 0;
    // The colour image, drawn for the item's size in pixels m_teiknaFor.
    QImage m_bilete;
    QSize m_teiknaFor;
};
