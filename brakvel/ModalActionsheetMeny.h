// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "brakvel/BrakvelEksport.h"
#include "brakvel/PickerViewDelegat.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class PickerView;
Q_MOC_INCLUDE("brakvel/PickerView.h")

// The sub-menu of an action sheet's menu row: its entries in a PickerView, the chosen one
// marked. Choosing an entry reports its index through celleVald; the list that opened the
// sub-menu then records the choice, runs the entry's action and goes back.
// ModalActionsheetMenyView.qml draws it.
class BRAKVEL_EXPORT ModalActionsheetMeny : public QObject, public PickerViewDelegat {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by a menu row of ModalActionsheet.")
    Q_PROPERTY(QString tittel READ tittel CONSTANT)
    Q_PROPERTY(PickerView *pickerView READ pickerView CONSTANT)

public:
    struct Celle {
        QString namn;
        bool vald = false;
        QUrl ikon;
    };

    ModalActionsheetMeny(const QString &tittel, const QList<Celle> &celler,
                         QObject *parent = nullptr);
    ~ModalActionsheetMeny() override;

    QString tittel() const { return m_tittel; }
    const QList<Celle> &celler() const { return m_celler; }
    PickerView *pickerView() const { return m_pickerView; }

    // Finds the first entry whose shown text is `tekst` and reports it.
    void valdeCelle(int picker, const QString &tekst) override;
    QUrl bildeForCelle(int picker, int rad) const override;
    bool erCelleVald(int picker, int rad) const override;

signals:
    void celleVald(int idx);

private:
    QString m_tittel;
    QList<Celle> m_celler;
    PickerView *m_pickerView;
};
