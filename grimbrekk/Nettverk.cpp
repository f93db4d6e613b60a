// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "grimbrekk/Nettverk.h"

#include "grimbrekk/Nettverkstrad.h"

// Ties the network thread's life to this object, though clients may share the handle.
Nettverk::Nettverk()
    : m_tråd(std::make_shared<Nettverkstrad>()) {}

Nettverk::~Nettverk() {
    m_tråd->stopp();
}
