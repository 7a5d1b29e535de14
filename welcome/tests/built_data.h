#pragma once
// The installation files the build makes, copied into a test's household.

#include "platform/testing/household_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace odra::testing {

inline QString builtDataFile(const QString &name)
{
    return QStringLiteral(ODRA_BUILT_DATA_ROOT "/") + name;
}

// Copies the built file `name` to `target`.
inline void installBuiltFile(const QString &name, const QString &target)
{
    QFile source(builtDataFile(name));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << "not built: " << source.fileName().toStdString();
    const QByteArray bytes = source.readAll();
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile out(target);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes);
}

} // namespace odra::testing
