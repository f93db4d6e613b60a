// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The state of a time field: its visible text, the value the time filter last set and the
// value before that. Setting `verdi` copies the old value to `forrigeVerdi` and writes the
// new one into the visible text.
class TextFelt : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tekst READ tekst WRITE setTekst NOTIFY tekstEndra)
    Q_PROPERTY(QString verdi READ verdi WRITE setVerdi NOTIFY verdiEndra)
    Q_PROPERTY(QString forrigeVerdi READ forrigeVerdi NOTIFY verdiEndra)
public:
    using QObject::QObject;

    QString tekst() const { return m_tekst; }
    void setTekst(const QString &tekst);
    QString verdi() const { return m_verdi; }
    void setVerdi(const QString &verdi);
    QString forrigeVerdi() const { return m_forrigeVerdi; }

signals:
    void tekstEndra();
    void verdiEndra();

private:
    QString m_tekst;
    QString m_verdi;
    QString m_forrigeVerdi;
};
