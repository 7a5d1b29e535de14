/*
 * Builds the setup of each of the six youth question dialogs from a question block read from the
 * question file. Each setup gets a dialog number taken from the question's level, a title numbered
 * from 1, the block's sentences and labels read from consecutive program texts. It also gets a
 * scoring function and a rule for which label belongs on which sentence. Texts that address the
 * learner are made formal or familiar by filling placeholder characters ('%' and '&') with the
 * matching form, and questions 1 to 5 each add one extra of their own.
 */
#include "series/t/question_window/youth_questions.h"

#include "platform/texts.h"
#include "series/t/question_texts.h"

namespace odra {

namespace {

// Questions 1 and 2 share a level, as do 3 and 4, so they share a dialog.
constexpr std::array<int, 6> kLevels{0, 1, 1, 2, 2, 3};
// First label text of each question, and how many follow it.
constexpr std::array<int, 6> kFirstLabelText{1220, 1223, 1227, 1231, 1234, 1232};

} // namespace

// A question outside 0 to 5 gets level 0, so its dialog number is 1260.
int questionLevel(int question) { return question >= 0 && question < 6 ? kLevels[question] : 0; }

QString dragInstruction(bool formal)
{
    QString text = texts::kDragInstruction.toString();
    // Every '%' in the instruction receives the verb ending of the chosen form of address.
    return text.replace(QLatin1Char('%'), texts::kDragVerbEnding[formal].toString());
}

QString questionHelp(bool formal)
{
    QString heading = texts::text(int(texts::QuestionId::HelpHeading));
    heading.replace(QLatin1Char('%'), texts::kHelpHeadingYou[formal].toString());
    QStringList parts{heading};
    // The four help ids are taken as consecutive; each explanation goes through formalExplanation
    // and the parts are separated by one blank line.
    for (int id = int(texts::QuestionId::Help1); id <= int(texts::QuestionId::Help4); ++id)
        parts.append(formalExplanation(texts::text(id), formal));
    return parts.join(QStringLiteral("\r\n\r\n"));
}

QString notFinishedText(bool formal)
{
    return formal ? texts::kNotFinishedFormal.toString() : texts::kNotFinishedFamiliar.toString();
}

QuestionSetup youthQuestion(int question, const QuestionBlock &block, bool formal, bool corrections)
{
    QuestionSetup setup;
    // For example, question 3 has level 2 and so opens dialog 1262.
    setup.dialogNumber = 1260 + questionLevel(question);
    setup.title = texts::kQuestionTitle.toString().arg(question + 1);
    setup.sentences = block.sentences;
    // Question q's labels are the kLabelsPerQuestion[q] texts starting at kFirstLabelText[q];
    // question 1, for instance, takes texts 1223 to 1226.
    for (int k = 0; k < kLabelsPerQuestion[question]; ++k)
        setup.labels.append(texts::text(kFirstLabelText[question] + k));
    // The lambda holds its own copy of the question number, so the setup can be scored after this
    // call returns.
    setup.score = [question](const QList<int> &placement) { return questionScore(question, placement); };
    // Question 5's two labels both count on sentence 0 or 1, matching questionScore. Every other
    // question wants label k on the sentence of rank k.
    if (question == 5)
        setup.isRight = [](int, int sentence) { return sentence == 0 || sentence == 1; };
    else
        setup.isRight = [](int label, int sentence) { return label == sentence; };
    setup.instruction = dragInstruction(formal);
    setup.help = questionHelp(formal);
    setup.notFinished = notFinishedText(formal);
    setup.corrections = corrections;
    switch (question) {
    case 1:
        setup.sentencePoints = 11; // five long sentences
        setup.putBackButton = true;
        break;
    case 2:
        setup.heading = texts::text(int(texts::QuestionId::TitlesHeading));
        break;
    case 3:
        setup.freeTextExplanation = formalExplanation(texts::text(int(texts::QuestionId::FreeTextExplanation)), formal);
        break;
    case 4: {
        QString asked = texts::text(int(texts::QuestionId::KindQuestion));
        asked.replace(QLatin1Char('%'), texts::kKindQuestionYou[formal].toString());
        // The kind question has two placeholders: '%' for the form of "you" and '&' for the
        // matching form of "you come".
        asked.replace(QLatin1Char('&'), texts::kYouCome[formal].toString());
        setup.heading = asked;
        break;
    }
    case 5:
        setup.heading = texts::kTwoTrueHeading.toString();
        break;
    default:
        break;
    }
    return setup;
}

} // namespace odra
