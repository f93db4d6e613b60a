// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// The full-screen loading overlay shown while the app waits for the WebUntis server. Its user
// makes one, has it presented (LoadingView.qml through Presentasjonar.lasting) and calls
// ferdig when the wait is over: the spinner stops, the view shrinks and fades it, dismisses
// the overlay and reports lukka, and only then do the completions run, each exactly once.
// The user may cancel the wait (Esc or "Avbryt"): the overlay closes the same way, and
// avbroten tells its owner to stop waiting and change nothing.
class LoadingKontroller : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen that waits")
    Q_PROPERTY(QColor tint READ tint NOTIFY tintEndra)
    Q_PROPERTY(bool harTint READ harTint NOTIFY tintEndra)
    Q_PROPERTY(bool spinnerAktiv READ spinnerAktiv NOTIFY tilstandEndra)
    Q_PROPERTY(bool lukkar READ lukkar NOTIFY tilstandEndra)
public:
    explicit LoadingKontroller(QObject *parent = nullptr);

    // The spinner's colour; without one the view uses the accent colour.
    QColor tint() const { return m_tint.value_or(QColor()); }
    bool harTint() const { return m_tint.has_value(); }
    void setTint(const QColor &tint);
    bool spinnerAktiv() const { return m_tilstand == Tilstand::framme; }
    // The overlay is on its way out (ferdig has been called).
    bool lukkar() const { return m_tilstand != Tilstand::framme; }
    bool erLukka() const { return m_tilstand == Tilstand::lukka; }

    // Closes the overlay and runs `fullføring` once it has gone. A second call while it closes
    // adds its completion to the first; a call after it has gone runs the completion from the
    // event loop.
    void ferdig(std::function<void()> fullføring = {});
    // The user cancels the wait: reports avbroten and closes the overlay. Nothing once the
    // overlay is on its way out.
    Q_INVOKABLE void avbryt();
    // The view has dismissed the overlay.
    Q_INVOKABLE void lukka();

signals:
    void tintEndra();
    void tilstandEndra();
    // The user has cancelled the wait; the owner stops waiting and calls ferdig.
    void avbroten();
    // The overlay has gone and its completions have run.
    void harLukka();

private:
    enum class Tilstand { framme, lukkar, lukka };

    std::optional<QColor> m_tint;
    Tilstand m_tilstand = Tilstand::framme;
    QList<std::function<void()>> m_fullføringar;
};
