#pragma once

#include <QGuiApplication>
#include <QPalette>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>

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
