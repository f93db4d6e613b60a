// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// A rounded rectangle filled with a linear gradient that runs from `farge1` at the top-left
// corner to `farge2` at the bottom-right corner; lines of equal colour join the other two
// corners, whatever the rectangle's proportions.
class Gradientflate : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY utsjaanadEndra)
    Q_PROPERTY(QColor farge1 READ farge1 WRITE setFarge1 NOTIFY utsjaanadEndra)
    Q_PROPERTY(QColor farge2 READ farge2 WRITE setFarge2 NOTIFY utsjaanadEndra)

public:
    explicit Gradientflate(QQuickItem *parent = nullptr);

    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);
    QColor farge1() const { return m_farge1; }
    void setFarge1(const QColor &farge);
    QColor farge2() const { return m_farge2; }
    void setFarge2(const QColor &farge);

    void paint(QPainter *malar) override;

signals:
    void utsjaanadEndra();

private:
    void endra();

    qreal m_cornerRadius = 12;
    QColor m_farge1 = Qt::black;
    QColor m_farge2 = Qt::white;
};
