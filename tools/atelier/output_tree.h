#pragma once
// The installation tree the atelier writes, first held in memory, then
// written whole: every file goes into a staging folder inside the data root,
// and only when all of it is written do the new library trees take the place
// of the old ones. A failure leaves the previous trees as they were and no
// staging folder behind.

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace odra::atelier {

class OutputTree
{
public:
    // Paths are relative to the data root, with '/' separators; the first
    // component is a tree the atelier owns whole ("jeunesse", "adulte").
    void addDirectory(const QString &relativePath);
    void addFile(const QString &relativePath, const QByteArray &bytes);

    const QMap<QString, QByteArray> &files() const { return m_files; }
    // The top-level trees replaced by commit().
    QStringList trees() const;

    // Writes everything under root; false with a French message otherwise.
    bool commit(const QString &root, QString &error) const;

private:
    QSet<QString> m_directories;
    QMap<QString, QByteArray> m_files;
};

} // namespace odra::atelier
