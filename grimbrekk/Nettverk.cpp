/*
 * Creates the shared Nettverkstrad at once and stops it on destruction.
 */
#include "grimbrekk/Nettverk.h"

#include "grimbrekk/Nettverkstrad.h"

Nettverk::Nettverk()
    : m_tråd(std::make_shared<Nettverkstrad>()) {}

Nettverk::~Nettverk() {
    m_tråd->stopp();
}
