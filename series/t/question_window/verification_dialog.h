#pragma once
// The verification before the questions: three statements about the text,
// each judged "Vrai", "Faux" or "Le texte ne le dit pas". Statements are in
// "1206"–"1208", their choices in "7502"–"7504", "7506"–"7508" and
// "7510"–"7512" (in that order). "OK" with a statement left unjudged reminds
// that it is not finished and keeps the dialog open; otherwise the dialog
// closes with the number of right answers (0 to 3), after the corrections
// when they are on. "&Quitter" closes with -5 once the learner confirms.

#include "series/t/questions.h"

#include <QDialog>

#include <array>
#include <optional>

class QButtonGroup;

namespace odra {

class CorrectionsOverlay;

class Verification_Serie_T : public QDialog
{
    Q_OBJECT
public:
    // formal: "vous" wording. objectName "7526".
    Verification_Serie_T(const VerificationBlock &block, bool formal, bool corrections, QWidget *parent = nullptr);

    // The choice of statement i, if any.
    std::optional<Verdict> answer(int statement) const;
    void setAnswer(int statement, Verdict verdict); // as a click on its button
    bool correctionsOn() const { return m_corrections; }
    const CorrectionsOverlay &overlay() const { return *m_overlay; }

    void confirm(); // as "OK"
    void quit();    // as "&Quitter": asks first
    void reject() override {}

    // Object name of the button of a verdict for statement i.
    static int buttonId(int statement, Verdict verdict);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    VerificationBlock m_block;
    bool m_formal;
    bool m_corrections;
    std::array<QButtonGroup *, 3> m_groups{};
    CorrectionsOverlay *m_overlay = nullptr;
};

} // namespace odra
