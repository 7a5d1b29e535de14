#pragma once
// The main program's "Inscription" command, also behind the follow-up
// window's enrolment buttons: the household's limit of seven learners, the
// enrolment dialog and the new learner's result files.

class QWidget;

namespace odra {

// Refuses an eighth learner before anything is typed; otherwise runs the
// enrolment dialog over parent and creates the result files of the learner
// it stored. Returns the new learner's number, or -1 when nobody was enrolled.
int enrolNewLearner(QWidget *parent);

} // namespace odra
