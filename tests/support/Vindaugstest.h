// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGuiApplication>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>
#include <memory>

// Helpers for tests that load a window and look at it.

// The first item under `item` (itself included, depth first) that `passar` accepts.
inline QQuickItem *finn(QQuickItem *item, const std::function<bool(QQuickItem *)> &passar) {
    if (passar(item))
        return item;
    for (QQuickItem *barn : item->childItems()) {
        if (QQuickItem *funne = finn(barn, passar))
            return funne;
    }
    return nullptr;
}

// Every item under `item` (itself included, depth first) that `passar` accepts.
inline QList<QQuickItem *> alle(QQuickItem *item, const std::function<bool(QQuickItem *)> &passar) {
    QList<QQuickItem *> ut;
    if (passar(item))
        ut.append(item);
    for (QQuickItem *barn : item->childItems())
        ut += alle(barn, passar);
    return ut;
}

// Types ASCII text into the window's focused item, one key at a time.
inline void skriv(QWindow *vindauge, const char *tekst) {
    for (const char *c = tekst; *c; ++c)
        QTest::keyClick(vindauge, *c);
}

// The system's dark palette, as a dark desktop gives it, or the light one.
inline void brukPalett(bool mork) {
    QPalette palett;
    if (mork) {
        palett.setColor(QPalette::Window, QColor(0x1e, 0x1e, 0x1e));
        palett.setColor(QPalette::WindowText, Qt::white);
    }
    QGuiApplication::setPalette(palett);
}

// Saves a screenshot of the window as <namn>.png when DURMO_SKJERMBILETE names a folder.
inline void lagreBilete(QQuickWindow *vindauge, const QString &namn) {
    const QString mappe = qEnvironmentVariable("DURMO_SKJERMBILETE");
    if (!mappe.isEmpty())
        vindauge->grabWindow().save(mappe + QLatin1Char('/') + namn + QStringLiteral(".png"));
}

// The window that `qml` describes, made in `motor` with `eigenskapar` as its first properties,
// shown and active so that key events reach it; none when it does not load or show.
inline std::unique_ptr<QQuickWindow> opneVindauge(QQmlEngine &motor, const QByteArray &qml,
                                                  const QVariantMap &eigenskapar = {}) {
    QQmlComponent komponent(&motor);
    komponent.setData(qml, QUrl(QStringLiteral("qrc:/test/Vindauge.qml")));
    if (!komponent.isReady()) {
        qWarning() << komponent.errorString();
        return nullptr;
    }
    std::unique_ptr<QQuickWindow> vindauge(
        qobject_cast<QQuickWindow *>(komponent.createWithInitialProperties(eigenskapar)));
    if (!vindauge) {
        qWarning() << komponent.errorString();
        return nullptr;
    }
    vindauge->show();
    vindauge->requestActivate();
    if (!QTest::qWaitForWindowActive(vindauge.get()))
        return nullptr;
    return vindauge;
}
