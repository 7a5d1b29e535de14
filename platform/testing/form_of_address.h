#pragma once
// For tests of the learner's texts: words that give away one form of address
// or the other, and marks a template would leave behind.

#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

namespace odra::testing {

inline const QRegularExpression &familiarWords()
{
    static const QRegularExpression words(QStringLiteral("\\b(tu|te|toi|ton|ta|tes)\\b|\\bt'"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::UseUnicodePropertiesOption);
    return words;
}

inline const QRegularExpression &formalWords()
{
    static const QRegularExpression words(QStringLiteral("\\b(vous|votre|vos|vôtre)\\b"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::UseUnicodePropertiesOption);
    return words;
}

// A placeholder or template mark left in a text meant for the learner.
inline const QRegularExpression &templateMarks()
{
    static const QRegularExpression marks(QStringLiteral("%|\\{|\\}|<|>|\\bTODO\\b"));
    return marks;
}

// The text speaks to the learner in the one form only, and holds no mark.
inline void expectAddressedAs(const QString &text, bool formal)
{
    EXPECT_FALSE(text.contains(templateMarks())) << text.toStdString();
    EXPECT_FALSE(text.contains(formal ? familiarWords() : formalWords())) << text.toStdString();
}

} // namespace odra::testing
