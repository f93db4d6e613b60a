#pragma once

#include <QtCore/qglobal.h>

// Marks what the Grimbrekk library exports; everything else stays hidden in the shared object.
#if defined(GRIMBREKK_BYGG)
#define GRIMBREKK_EXPORT Q_DECL_EXPORT
#else
#define GRIMBREKK_EXPORT Q_DECL_IMPORT
#endif
