#pragma once
// The pictures of the history and free-choice dialogs, drawn in code so the
// program carries no picture files for them.

#include <QPixmap>

class QLabel;
class QWidget;

namespace odra::choice {

// A centred picture, found by tests under `name`.
QLabel *pictureLabel(const QString &name, const QPixmap &pixmap, QWidget *parent);

// An open book: the program's emblem.
QPixmap emblemPicture();
// A clock with a backward arrow: doing again what was done before.
QPixmap historyPicture();
// A badge with the series' letter ('A' .. 'F', 'T').
QPixmap seriesPicture(char series);
// A short bulleted list.
QPixmap listPicture();
// A learner's silhouette.
QPixmap learnerPicture();

} // namespace odra::choice
