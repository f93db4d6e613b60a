// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// One entry of the menu: a title, a subtitle and one button. The subtitle and the button's
// title are fixed, or come fresh from a provider each time the row is refreshed. The button
// runs the operation `knappHandling` on `knappMaal`.
class MenyCelleData : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the menu")
    Q_PROPERTY(QString tittel READ tittel CONSTANT)
    Q_PROPERTY(QString undertittel READ undertittel NOTIFY endra)
    Q_PROPERTY(QString knappTittel READ knappTittel NOTIFY endra)
    Q_PROPERTY(QString knappHandling READ knappHandling CONSTANT)
public:
    struct Innhald {
        QString tittel;
        std::optional<QString> lagraUndertitt;
        std::function<std::optional<QString>()> undertittelHandler;
        QString statiskKnappTittel;
        std::function<QString()> knappTittelHandler;
        QObject *knappMaal = nullptr;
        const char *knappHandling = nullptr;
    };

    explicit MenyCelleData(Innhald innhald, QObject *parent = nullptr);

    QString tittel() const { return m_innhald.tittel; }
    // The provider's text, else the fixed one, else nothing.
    QString undertittel() const;
    QString knappTittel() const;
    QString knappHandling() const;

    // The button was pressed.
    Q_INVOKABLE void trykk();
    // The row shows fresh texts.
    void oppdaterCelle();

signals:
    void endra();

private:
    Innhald m_innhald;
};
