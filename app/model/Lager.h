#pragma once

#include <QObject>
#include <QSettings>
#include <QVariant>

#include <memory>
#include <optional>

// A key-value settings store in one INI file, with typed values that come back exactly as
// written: booleans, integers, texts, binary data and lists of those. Lists keep their shape
// (an empty list is present and empty, a one-item list is still a list), which QSettings
// alone does not do.
//
// A store whose file cannot be opened is unavailable: reads find nothing and writes do
// nothing and report failure.
class Lager : public QObject {
    Q_OBJECT
public:
    explicit Lager(const QString &filsti, QObject *parent = nullptr);
    ~Lager() override;

    // The group store "group.durmo" (timetable, hidden lessons) and the program's own
    // standard store, both under $XDG_CONFIG_HOME/durmo, opened once per process.
    static Lager &gruppe();
    static Lager &standard();
    static QString gruppeSti();
    static QString standardSti();

    bool erOpen() const { return m_innstillingar != nullptr; }
    QString filsti() const { return m_filsti; }

    bool har(const QString &nøkkel) const;
    // The value as written: QVariantList for lists, QByteArray for data; invalid when absent.
    QVariant verdi(const QString &nøkkel) const;
    bool boolVerdi(const QString &nøkkel) const;
    std::optional<QString> tekst(const QString &nøkkel) const;
    std::optional<QByteArray> data(const QString &nøkkel) const;
    std::optional<QVariantList> liste(const QString &nøkkel) const;
    QStringList nøklar() const;

    // Each write reaches the file before it returns; false when it did not.
    bool set(const QString &nøkkel, const QVariant &verdi);
    bool fjern(const QString &nøkkel);
    // Writes several keys in one go, optionally after removing every key: either all of
    // it reaches the file or the call reports failure.
    bool skrivFleire(const QVariantMap &verdiar, bool fjernAlleFørst = false);

signals:
    void endra(const QString &nokkel);

private:
    bool skriv();

    QString m_filsti;
    std::unique_ptr<QSettings> m_innstillingar;
};
