#pragma once
// What the atelier's source tests share: the examples of the guide, read
// where the guide shows them, and a small source tree of one book and one
// text compiled into the test household's data root.

#include "tools/atelier/atelier.h"

#include "platform/directories.h"
#include "platform/testing/household_fixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace odra::atelier {

// The block of docs/atelier.md fenced by "```<fence>"; empty when the guide
// has none.
inline QString guideExample(const QString &fence)
{
    QFile guide(QStringLiteral(ODRA_SOURCE_DIR "/docs/atelier.md"));
    if (!guide.open(QIODevice::ReadOnly))
        return {};
    const QRegularExpression block(QStringLiteral("```%1\\n(.*?)```").arg(QRegularExpression::escape(fence)),
                                   QRegularExpression::DotMatchesEverythingOption);
    return block.match(QString::fromUtf8(guide.readAll())).captured(1);
}

class SourceTreeTest : public testing::HouseholdTest
{
protected:
    QString sources() const { return temp.filePath(QStringLiteral("sources")); }

    // The data root compiled anew from a tree holding `book` (livres/<name>)
    // and `text` (textes/<name>).
    Compilation compileOne(const QString &bookName, const QByteArray &book, const QString &textName,
                           const QString &text)
    {
        QDir(sources()).removeRecursively();
        QDir(dirs::dataRoot()).removeRecursively();
        writeFile(sources() + QStringLiteral("/livres/") + bookName, book);
        writeFile(sources() + QStringLiteral("/textes/") + textName, text.toUtf8());
        return build(sources(), dirs::dataRoot());
    }
};

} // namespace odra::atelier
