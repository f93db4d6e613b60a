// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "brakvel/BrakvelEksport.h"

#include <QAbstractListModel>
#include <QList>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class PickerViewDelegat;

// A short list of text entries of which the user chooses one. The chosen row is drawn on the
// accent colour with a check mark; choosing reports the row's text to the delegate and gives
// a selection tick. Rows the delegate marks chosen when they are laid out are drawn the same
// way, but they are not the user's choice: choosing another row leaves them marked.
// This class holds the rows and the choice; PickerListe.qml draws them.
class BRAKVEL_EXPORT PickerView : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList celler READ celler WRITE setCeller NOTIFY cellerChanged)
    Q_PROPERTY(int valdCelle READ valdCelle NOTIFY valdCelleChanged)
    Q_PROPERTY(int radhogd READ radhogd CONSTANT)
    Q_PROPERTY(qreal hogd READ hogd NOTIFY cellerChanged)
    Q_PROPERTY(int tag READ tag WRITE setTag NOTIFY tagChanged)
    Q_PROPERTY(int markert READ markert NOTIFY markertChanged)

public:
    enum Rolle { TekstRolle = Qt::UserRole + 1, BildeRolle, ValgtRolle };
    Q_ENUM(Rolle)

    static constexpr int radhøgdPunkt = 50;
    // Room above and below the rows, in all.
    static constexpr int luft = 8;

    explicit PickerView(QObject *parent = nullptr);

    QStringList celler() const { return m_celler; }
    // Sets the entries and lays the rows out again, asking the delegate which start chosen.
    void setCeller(const QStringList &celler);
    PickerViewDelegat *delegat() const { return m_delegat; }
    // The delegate is not owned; it must outlive the picker or be taken away first.
    void setDelegat(PickerViewDelegat *delegat);
    int tag() const { return m_tag; }
    void setTag(int tag);

    // The row the user chose, or -1.
    int valdCelle() const { return m_valdCelle; }
    int radhogd() const { return radhøgdPunkt; }
    // The picker's height: rows × 50 + 8.
    qreal hogd() const;
    // The text row `rad` shows: its entry through the program's translations.
    QString tekst(int rad) const;
    bool erValgt(int rad) const;
    // The row that has the keyboard's focus, or -1.
    int markert() const { return m_markert; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The user chose `rad`. Nothing happens for the chosen row or a row outside the list.
    Q_INVOKABLE void velg(int rad);
    // Moves the focus `steg` rows, staying in the list; the first step down from none goes to
    // the first row, the first step up to the last.
    Q_INVOKABLE void flyttMarkering(int steg);
    // The focus went to `rad` another way (Tab); a row outside the list is ignored.
    Q_INVOKABLE void settMarkert(int rad);

signals:
    void cellerChanged();
    void valdCelleChanged();
    void tagChanged();
    void markertChanged();
    // The selection feedback: one tick for each choice.
    void tikk();

private:
    void leggUt();
    void setValgt(int rad, bool valgt);

    QStringList m_celler;
    QList<bool> m_valgt;
    PickerViewDelegat *m_delegat = nullptr;
    int m_valdCelle = -1;
    int m_tag = 0;
    int m_markert = -1;
};
