#pragma once
// A single-byte (Windows-1252) text walked word by word or span by span. The
// read position and the word counter carry over from one call to the next
// until a call restarts the walk.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace odra {

class Ma_String
{
public:
    // "Nothing here": end of text, or no complete word or span to give.
    static constexpr char kNothing[] = "\f";
    // GetEmpan only: a line break stands at the read position.
    static constexpr char kLineBreak[] = "\r";
    // Longest separator set; the rest of a longer one is ignored.
    static constexpr qsizetype kMaxSeparators = 23;
    // The one-character NUL set, which stands for the default set "[".
    static QByteArrayView defaultSeparators() { return QByteArrayView("\0", 1); }

    Ma_String() = default;
    explicit Ma_String(QByteArray text);
    explicit Ma_String(QStringView text); // converted to Windows-1252

    // The n-th word since the last restart, with the separator that ends it
    // when there is one; empty when there is no n-th word.
    QByteArray GetMot(int n, QByteArrayView separators, bool restart);
    // As GetMot, but "\f" unless a separator follows the word.
    QByteArray GetMot_E(int n, QByteArrayView separators, bool restart);
    // The next reading span of about `width` characters, "\r" at a line
    // break, "\f" at the end. An empty span means a word too long to fit:
    // the position has not moved.
    QByteArray GetEmpan(int width, bool restart);
    // The first half of the text.
    QByteArray Get_Milieu_Empan() const;

    const QByteArray &text() const { return m_text; }
    QString toString() const;
    int pos() const { return m_pos; }
    int count() const { return m_count; }

private:
    // Moves to the n-th word; returns its start and sets pos after its end.
    struct Word { qsizetype start; qsizetype end; };
    Word findWord(int n, QByteArrayView separators, bool restart);

    QByteArray m_text;
    int m_pos = 0;
    int m_count = 0;
};

} // namespace odra
