// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The day chooser's backdrop: a blurred picture of what lies under it. The view hands in a
// picture of each item under the chooser (from grabToImage) with its place in the window; the
// pictures are shrunk to a twenty-fourth by averaging their pixels, put together, and drawn
// stretched back over the whole item with smooth filtering. Qt 6.4 has no blur effect of its
// own, and shrinking on the graphics card picks single pixels, which turns text into specks.
class DagvalBakgrunn : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr int del = 24;

    explicit DagvalBakgrunn(QQuickItem *parent = nullptr);

    // Adds the picture of an item whose top left corner stands at `plass` in this item.
    Q_INVOKABLE void leggTil(const QImage &bilete, QPointF plass);
    // The shrunk picture as it stands.
    const QImage &smaa() const { return m_smaa; }

    void paint(QPainter *malar) override;

private:
    QImage m_smaa;
};
