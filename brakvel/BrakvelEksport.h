#pragma once

#include <QtCore/qglobal.h>

// Marks what the Brakvel library exports; everything else stays hidden in the shared object.
#if defined(BRAKVEL_BYGG)
#define BRAKVEL_EXPORT Q_DECL_EXPORT
#else
#define BRAKVEL_EXPORT Q_DECL_IMPORT
#endif
