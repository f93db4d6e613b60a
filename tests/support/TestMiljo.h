#pragma once

#include <QTemporaryDir>

// Points XDG_CONFIG_HOME, XDG_CACHE_HOME, XDG_DATA_HOME and XDG_RUNTIME_DIR at a fresh
// temporary folder for as long as the object lives, so a test never touches the real home.
class TestMiljo {
public:
    TestMiljo();
    QString konfigMappe() const;
    QString sti(const QString &namn) const;

private:
    QTemporaryDir m_mappe;
};
