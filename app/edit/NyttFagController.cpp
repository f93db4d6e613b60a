#include "NyttFagController.h"

#include "TidInput.h"
#include "day/TimeplanController.h"
#include "model/FagCelleData.h"

NyttFagController::NyttFagController(TimeplanController *dag, QObject *parent)
    : QObject(parent)
    , m_dag(dag) {}

void NyttFagController::tidInputEndra(TextFelt *sender) {
    if (sender)
        TidInput::filtrer(*sender);
}

void NyttFagController::trykkteFerdig() {
    const FagCelleData fag =
        FagCelleData::ny(m_start.tekst(), m_slutt.tekst(), m_lerarKode, m_romnummer, m_fagnavn);
    if (m_dag)
        m_dag->leggTilFag(fag);
    emit lukk();
}

void NyttFagController::avbryt() {
    emit lukk();
}

qreal NyttFagController::forskyving(Felt redigert, qreal tastaturHogd) const {
    return redigert == Lerarkode || redigert == Romnummer ? -tastaturHogd : 0;
}
