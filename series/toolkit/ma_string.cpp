#include "series/toolkit/ma_string.h"

#include "platform/codec.h"

#include <algorithm>
#include <array>
#include <utility>

namespace odra {

namespace {

// The NUL character separates in every set.
class Separators
{
public:
    explicit Separators(QByteArrayView chars)
    {
        if (chars == Ma_String::defaultSeparators())
            chars = "[";
        for (const char c : chars.first(std::min(chars.size(), Ma_String::kMaxSeparators)))
            m_is[static_cast<unsigned char>(c)] = true;
        m_is[0] = true;
    }

    bool operator()(char c) const { return m_is[static_cast<unsigned char>(c)]; }

private:
    std::array<bool, 256> m_is{};
};

const Separators &spanSeparators()
{
    static const Separators set(" -\r");
    return set;
}

} // namespace

Ma_String::Ma_String(QByteArray text) : m_text(std::move(text)) {}

Ma_String::Ma_String(QStringView text) : m_text(toWin1252(text)) {}

QString Ma_String::toString() const
{
    return fromWin1252(m_text);
}

Ma_String::Word Ma_String::findWord(int n, QByteArrayView separators, bool restart)
{
    const Separators isSeparator(separators);
    if (restart) {
        m_pos = 0;
        m_count = 0;
    }
    const qsizetype len = m_text.size();
    qsizetype j = m_pos;
    while (j < len && m_count != n) {
        while (j < len && isSeparator(m_text.at(j)))
            ++j;
        if (j < len)
            ++m_count;
        if (m_count == n)
            break;
        while (j < len && !isSeparator(m_text.at(j)))
            ++j;
    }
    qsizetype i = j;
    while (i < len && !isSeparator(m_text.at(i)))
        ++i;
    m_pos = static_cast<int>(i);
    return {j, i};
}

QByteArray Ma_String::GetMot(int n, QByteArrayView separators, bool restart)
{
    const Word word = findWord(n, separators, restart);
    // The word and the separator ending it; mid() clips at the end of the text.
    return m_text.mid(word.start, word.end - word.start + 1);
}

QByteArray Ma_String::GetMot_E(int n, QByteArrayView separators, bool restart)
{
    const Word word = findWord(n, separators, restart);
    if (word.end < m_text.size())
        return m_text.mid(word.start, word.end - word.start + 1);
    return kNothing;
}

QByteArray Ma_String::GetEmpan(int width, bool restart)
{
    const Separators &isSeparator = spanSeparators();
    const qsizetype len = m_text.size();
    if (restart)
        m_pos = 0;
    const qsizetype start = m_pos;
    if (start >= len)
        return kNothing;
    if (m_text.at(start) == '\r') {
        ++m_pos;
        return kLineBreak;
    }

    // k: letters of the word the width is cutting, already inside the span.
    qsizetype i = start;
    qsizetype k = 0;
    while (i < start + width && i < len) {
        k = isSeparator(m_text.at(i)) ? 0 : k + 1;
        ++i;
        if (i < len && m_text.at(i) == '\r') {
            m_pos = static_cast<int>(i);
            return m_text.mid(start, i - start);
        }
    }

    qsizetype j = i;
    if (j < len && !isSeparator(m_text.at(j))) {
        while (j < len && !isSeparator(m_text.at(j)))
            ++j;
    }
    // A span running into the end of the text is not given.
    if (j >= len)
        return kNothing;

    qsizetype end = i;            // the width ends on a separator
    if (i != j)
        end = (j - i <= k) ? j    // the word's rest is short: take it whole
                           : i - k; // else leave the whole word to the next span
    m_pos = static_cast<int>(end);
    return m_text.mid(start, end - start);
}

QByteArray Ma_String::Get_Milieu_Empan() const
{
    return m_text.left(m_text.size() / 2);
}

} // namespace odra
