// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QtCore/qglobal.h>

// Marks what the Brakvel library exports; everything else stays hidden in the shared object.
#if defined(BRAKVEL_BYGG)
#define BRAKVEL_EXPORT Q_DECL_EXPORT
#else
#define BRAKVEL_EXPORT Q_DECL_IMPORT
#endif
