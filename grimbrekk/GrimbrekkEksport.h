// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QtCore/qglobal.h>

// Marks what the Grimbrekk library exports; everything else stays hidden in the shared object.
#if defined(GRIMBREKK_BYGG)
#define GRIMBREKK_EXPORT Q_DECL_EXPORT
#else
#define GRIMBREKK_EXPORT Q_DECL_IMPORT
#endif
