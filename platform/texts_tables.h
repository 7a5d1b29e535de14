#pragma once
// The numbered texts are registered part by part, each part in its own file.

#include <QHash>
#include <QString>

namespace odra::texts {

void addSeriesTTexts(QHash<int, QString> &table);
void addSeriesTQuestionTexts(QHash<int, QString> &table);
void addSeriesTAdultTexts(QHash<int, QString> &table);
void addTrainingTexts(QHash<int, QString> &table);
void addSeriesATexts(QHash<int, QString> &table);
void addGuidanceTexts(QHash<int, QString> &table);

} // namespace odra::texts
