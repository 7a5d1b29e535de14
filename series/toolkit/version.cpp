#include "series/toolkit/version.h"

#include <QIODevice>

namespace odra {

bool Get_Version(QIODevice &file, type_of &header)
{
    const QByteArray bytes = file.read(type_of::kSize);
    // A short header would leave the records after it misread: say so.
    const auto decoded = type_of::decode(bytes);
    if (!decoded)
        return false;
    header = *decoded;
    return true;
}

bool Set_Version(QIODevice &file, const type_of &header)
{
    QByteArray bytes = header.encode().left(type_of::kSize);
    bytes.append(type_of::kSize - bytes.size(), '\0');
    return file.write(bytes) == type_of::kSize;
}

} // namespace odra
