#pragma once
// A word bank for the tests: `perLength` words of each length from 3 to 26,
// each a repeated letter and a capital ("aaaaA", "bbbbA"...).

#include <QStringList>

namespace odra::exo_a::testing {

inline QStringList testWords(int perLength = 10)
{
    QStringList words;
    for (int length = 3; length <= 26; ++length) {
        for (int i = 0; i < perLength; ++i)
            words.append(QString(length - 1, QChar(u'a' + i % 26)) + QChar(u'A' + i / 26));
    }
    return words;
}

} // namespace odra::exo_a::testing
