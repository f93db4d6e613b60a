#include "SkjulteFagMirror.h"

#include "Lager.h"
#include "Timeplanlager.h"

SkjulteFagMirror::SkjulteFagMirror(Lager &gruppe)
    : m_gruppe(gruppe) {}

SkjulteFagMirror &SkjulteFagMirror::delt() {
    static SkjulteFagMirror mirror(Lager::gruppe());
    return mirror;
}

QStringList SkjulteFagMirror::hentSkjulte() const {
    if (m_skjulteFag)
        return *m_skjulteFag;
    QStringList skjulte;
    for (const QVariant &element :
         m_gruppe.liste(Timeplanlager::skjulteFag).value_or(QVariantList())) {
        if (element.metaType().id() == QMetaType::QString)
            skjulte.append(element.toString());
    }
    return skjulte;
}

bool SkjulteFagMirror::leggTil(const FagCelleData &fag) {
    if (!fag.id)
        return true;
    if (!m_skjulteFag)
        m_skjulteFag = hentSkjulte();
    m_skjulteFag->append(*fag.id);
    return skrivCache();
}

bool SkjulteFagMirror::fjern(const FagCelleData &fag) {
    if (!fag.id)
        return true;
    if (!m_skjulteFag)
        m_skjulteFag = hentSkjulte();
    m_skjulteFag->removeAll(*fag.id);
    return skrivCache();
}

bool SkjulteFagMirror::erSkjult(const FagCelleData &fag) const {
    return fag.id && hentSkjulte().contains(*fag.id);
}

void SkjulteFagMirror::gløym() {
    m_skjulteFag.reset();
}

bool SkjulteFagMirror::skrivCache() {
    return m_gruppe.set(Timeplanlager::skjulteFag, *m_skjulteFag);
}
