/*
 * Collects directories and files in memory under paths relative to the data root, then commit()
 * writes all of them into a staging folder inside the root and moves each top-level tree into
 * place by rename. Nothing under the root changes until every file is written. During the swap,
 * two lists record what has moved, so that a failed rename can put the moved trees back.
 */
#include "tools/atelier/output_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace odra::atelier {

namespace {

// The first '/'-separated component: "jeunesse/serie_a/mots_a.lst" gives "jeunesse", and a path
// with no '/' is its own tree.
QString topLevel(const QString &relativePath) { return relativePath.section(QLatin1Char('/'), 0, 0); }

// Creates the parent folders first, then truncates any existing file; a short write or a failed
// flush counts as a failure and leaves its reason in error.
bool writeFile(const QString &path, const QByteArray &bytes, QString &error)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        error = QStringLiteral("impossible de créer le dossier «\u00A0%1\u00A0»").arg(QFileInfo(path).absolutePath());
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() ||
        !file.flush()) {
        error = QStringLiteral("impossible d'écrire «\u00A0%1\u00A0»\u00A0: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace

void OutputTree::addDirectory(const QString &relativePath) { m_directories.insert(relativePath); }

void OutputTree::addFile(const QString &relativePath, const QByteArray &bytes)
{
    // A second call with the same path replaces the bytes, so the last one wins.
    m_files.insert(relativePath, bytes);
}

QStringList OutputTree::trees() const
{
    QSet<QString> trees;
    for (const QString &directory : m_directories)
        trees.insert(topLevel(directory));
    for (auto file = m_files.cbegin(); file != m_files.cend(); ++file)
        trees.insert(topLevel(file.key()));
    // The set drops repeats, so a tree with many entries appears once; sorting gives the swap a
    // fixed order.
    QStringList sorted(trees.cbegin(), trees.cend());
    sorted.sort();
    return sorted;
}

bool OutputTree::commit(const QString &root, QString &error) const
{
    if (!QDir().mkpath(root)) {
        error = QStringLiteral("impossible de créer le dossier des données «\u00A0%1\u00A0»").arg(root);
        return false;
    }
    // Inside the root, so that moving the trees is a rename on one disk.
    QTemporaryDir staging(QDir(root).filePath(QStringLiteral(".atelier-XXXXXX")));
    if (!staging.isValid()) {
        error = QStringLiteral("impossible de créer un dossier de travail dans «\u00A0%1\u00A0»\u00A0: %2")
                    .arg(root, staging.errorString());
        return false;
    }
    const QDir fresh(staging.filePath(QStringLiteral("nouveau")));
    const QDir previous(staging.filePath(QStringLiteral("ancien")));
    for (const QString &directory : m_directories) {
        if (!QDir().mkpath(fresh.filePath(directory))) {
            error = QStringLiteral("impossible de créer le dossier «\u00A0%1\u00A0»").arg(fresh.filePath(directory));
            return false;
        }
    }
    // Returning here leaves the root untouched, because only the staging folder holds partial
    // output.
    for (auto file = m_files.cbegin(); file != m_files.cend(); ++file) {
        if (!writeFile(fresh.filePath(file.key()), file.value(), error))
            return false;
    }
    if (!QDir().mkpath(previous.path())) {
        error = QStringLiteral("impossible de créer le dossier «\u00A0%1\u00A0»").arg(previous.path());
        return false;
    }

    // Everything is written: swap the trees, undoing the swap if one fails.
    QStringList swapped;
    QStringList movedAway;
    // Moves the installed new trees out first, which frees their names under the root, then moves
    // the old trees back to those names.
    auto undo = [&] {
        for (const QString &tree : swapped)
            QDir().rename(QDir(root).filePath(tree), fresh.filePath(tree));
        for (const QString &tree : movedAway)
            QDir().rename(previous.filePath(tree), QDir(root).filePath(tree));
    };
    for (const QString &tree : trees()) {
        const QString target = QDir(root).filePath(tree);
        // exists() follows links and is false for a dangling one, so isSymLink() catches such a
        // link, which must also be moved aside before the rename.
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
            if (!QDir().rename(target, previous.filePath(tree))) {
                error = QStringLiteral("impossible de remplacer «\u00A0%1\u00A0»").arg(target);
                undo();
                return false;
            }
            // Recorded only after the rename succeeds, so undo() moves back just what really
            // moved; if the later rename of the fresh tree fails, this tree is in movedAway but
            // not in swapped.
            movedAway.append(tree);
        }
        if (!QDir().rename(fresh.filePath(tree), target)) {
            error = QStringLiteral("impossible de mettre en place «\u00A0%1\u00A0»").arg(target);
            undo();
            return false;
        }
        swapped.append(tree);
    }
    // The staging folder, with the old trees, goes when `staging` does.
    return true;
}

} // namespace odra::atelier
