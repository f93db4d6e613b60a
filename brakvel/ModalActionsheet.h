// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "brakvel/ActionsheetAction.h"
#include "brakvel/BrakvelEksport.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

class ModalActionsheetMeny;
Q_MOC_INCLUDE("brakvel/ModalActionsheetMeny.h")

// The list of rows inside an action sheet. Choosing an action row reports it through
// celleVartVald; choosing a menu row opens its sub-menu (`meny`), and a choice there is
// recorded in the row (its right-end text and which entry is chosen) and reported through
// menyVartVald. Rows outside the list are never reported. ModalActionsheetListe.qml draws it.
//
// The keyboard's focus goes over the rows and then the sheet's cancel button, which comes
// after the last row (`markert` equal to the number of rows); a sheet starts on its first row.
class BRAKVEL_EXPORT ModalActionsheet : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ModalActionsheetKontroller.")
    Q_PROPERTY(int cellehogd READ cellehogd CONSTANT)
    Q_PROPERTY(qreal hogd READ hogd CONSTANT)
    Q_PROPERTY(int valdMeny READ valdMeny NOTIFY valdMenyChanged)
    Q_PROPERTY(ModalActionsheetMeny *meny READ meny NOTIFY menyChanged)
    Q_PROPERTY(int markert READ markert NOTIFY markertChanged)

public:
    enum Rolle {
        TekstRolle = Qt::UserRole + 1,
        BildeRolle,
        MenytekstRolle,
        ErMenyRolle,
        OydeleggjandeRolle
    };
    Q_ENUM(Rolle)

    static constexpr int standardCellehøgd = 50;
    // Room above and below the rows, in all.
    static constexpr int luft = 20;
    // The rows start this far below the top of the list's view.
    static constexpr int innrykkOppe = 8;

    explicit ModalActionsheet(const QList<ActionsheetAction> &celler,
                              int cellehøgd = standardCellehøgd, QObject *parent = nullptr);

    const QList<ActionsheetAction> &celler() const { return m_celler; }
    int cellehogd() const { return m_cellehøgd; }
    // The list's height: rows × row height + 20.
    qreal hogd() const;
    // The menu row whose sub-menu is open or was the last to be, or -1.
    int valdMeny() const { return m_valdMeny; }
    // The open sub-menu, or null.
    ModalActionsheetMeny *meny() const { return m_meny; }
    // The row that has the keyboard's focus; the number of rows for the cancel button.
    int markert() const { return m_markert; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The user chose row `rad`: an action row is reported, a menu row opens its sub-menu.
    Q_INVOKABLE void velRad(int rad);
    // Records entry `til` as the choice of menu row `i`: the row shows its name, and exactly
    // that entry is marked chosen.
    void endreVal(int i, int til);
    // Records and reports entry `idx` as the choice of the open menu row.
    Q_INVOKABLE void menycelleVald(int idx);
    // Goes back from the sub-menu to the rows without a choice.
    Q_INVOKABLE void lukkMeny();

    // Moves the focus `steg` places over the rows and the cancel button, stopping at the ends.
    Q_INVOKABLE void flyttMarkering(int steg);
    // The focus went to place `plass` another way (Tab, or back at the first row as the sheet
    // shows again); a place outside the rows and the cancel button is ignored.
    Q_INVOKABLE void settMarkert(int plass);

signals:
    void celleVartVald(int rad);
    void menyVartVald(int menyVartVald, int iMeny);
    void valdMenyChanged();
    void menyChanged();
    void markertChanged();

private:
    bool erRad(int rad) const { return rad >= 0 && rad < m_celler.size(); }
    void opneMeny(int rad);

    QList<ActionsheetAction> m_celler;
    int m_cellehøgd;
    int m_valdMeny = -1;
    ModalActionsheetMeny *m_meny = nullptr;
    int m_markert = 0;
};
