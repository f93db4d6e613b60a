// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The colours of one lesson card, all in the hue of the lesson's colour: the card, the holder
// of its labels, the labels' text and the now/next mark. Every text on the holder has at least
// the contrast Fargar::minsteKontrast against it.
struct Kortfargar {
    Q_GADGET
    QML_VALUE_TYPE(kortfargar)
    Q_PROPERTY(QColor kort MEMBER kort CONSTANT)
    Q_PROPERTY(QColor labelHolder MEMBER labelHolder CONSTANT)
    Q_PROPERTY(QColor fag MEMBER fag CONSTANT)
    Q_PROPERTY(QColor tekst MEMBER tekst CONSTANT)
    Q_PROPERTY(QColor badge MEMBER badge CONSTANT)
    Q_PROPERTY(QColor merke MEMBER merke CONSTANT)
    Q_PROPERTY(QColor merkeTekst MEMBER merkeTekst CONSTANT)
public:
    // The card around the holder.
    QColor kort;
    QColor labelHolder;
    // The subject's text, and the text of time, teacher and room.
    QColor fag;
    QColor tekst;
    // The tint of the hidden-lesson badge.
    QColor badge;
    // The now/next mark: its ring and label, and the label's text.
    QColor merke;
    QColor merkeTekst;
};
