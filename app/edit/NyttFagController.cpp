#include "NyttFagController.h"

#include "TidInput.h"

NyttFagController::NyttFagController(QObject *parent)
    : QObject(parent) {}

void NyttFagController::tidInputEndra(TextFelt *sender) {
    if (sender)
        TidInput::filtrer(*sender);
}

void NyttFagController::trykkteFerdig() {
    emit nyttFag(
        FagCelleData::ny(m_start.tekst(), m_slutt.tekst(), m_lerarKode, m_romnummer, m_fagnavn));
    emit lukk();
}

void NyttFagController::avbryt() {
    emit lukk();
}

qreal NyttFagController::forskyving(Felt redigert, qreal tastaturHogd) const {
    return redigert == Lerarkode || redigert == Romnummer ? -tastaturHogd : 0;
}
