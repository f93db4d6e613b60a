// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TextFelt.h"
#include "model/FagCelleData.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The new-lesson form: start and end time (shaped by the time filter), subject, teacher code
// and room. Confirming reports a new lesson with fresh identities through nyttFag; the page
// that opened the form takes it from there. A lesson needs a subject and two whole times, the
// end after the start: until it has them, confirming does nothing and `mangel` says what is
// missing.
class NyttFagController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TextFelt *startTidInput READ startTidInput CONSTANT)
    Q_PROPERTY(TextFelt *sluttTidInput READ sluttTidInput CONSTANT)
    Q_PROPERTY(QString lerarKodeInput MEMBER m_lerarKode NOTIFY felteEndra)
    Q_PROPERTY(QString fagnavnInput MEMBER m_fagnavn NOTIFY felteEndra)
    Q_PROPERTY(QString romnummerInput MEMBER m_romnummer NOTIFY felteEndra)
    // One line on what the lesson still lacks, first in the order of the form; empty when it
    // can be added.
    Q_PROPERTY(QString mangel READ mangel NOTIFY mangelEndra)
    Q_PROPERTY(bool kanLeggjeTil READ kanLeggjeTil NOTIFY mangelEndra)
public:
    // The fields in the order the keyboard rule looks at them.
    enum Felt { Start, Slutt, Fagnavn, Lerarkode, Romnummer };
    Q_ENUM(Felt)

    explicit NyttFagController(QObject *parent = nullptr);

    TextFelt *startTidInput() { return &m_start; }
    TextFelt *sluttTidInput() { return &m_slutt; }
    QString mangel() const;
    bool kanLeggjeTil() const { return mangel().isEmpty(); }

    Q_INVOKABLE void tidInputEndra(TextFelt *sender);
    Q_INVOKABLE void trykkteFerdig();
    Q_INVOKABLE void avbryt();
    // How far the form moves up while the keyboard shows: only the lower fields (teacher
    // code, room) move it, by the keyboard's height.
    Q_INVOKABLE qreal forskyving(Felt redigert, qreal tastaturHogd) const;

signals:
    void felteEndra();
    void mangelEndra();
    // The user confirmed the form with this lesson.
    void nyttFag(const FagCelleData &fag);
    // The form is done and the view closes it.
    void lukk();

private:
    TextFelt m_start;
    TextFelt m_slutt;
    QString m_lerarKode;
    QString m_fagnavn;
    QString m_romnummer;
};
