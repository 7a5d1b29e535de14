/*
 * Turns a Message into a QMessageBox with its icon, its own title or else the program name, and
 * one Qt button for each flag it sets, then maps the clicked button back; askSaveFile runs a
 * save-mode QFileDialog and returns the first chosen file with the index of its filter.
 */
#include "platform/widgets/qt_prompts.h"

#include "platform/texts.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace odra {

namespace {

// Icon::None and any unlisted value fall through to no icon.
QMessageBox::Icon toQt(Icon icon)
{
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Stop:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

struct Mapping
{
    Button ours;
    QMessageBox::StandardButton qt;
};

// The buttons are added, and later searched, in the order of this table.
constexpr Mapping kStandard[] = {
    {Button::Yes, QMessageBox::Yes},     {Button::No, QMessageBox::No},
    {Button::Ok, QMessageBox::Ok},       {Button::Retry, QMessageBox::Retry},
    {Button::Cancel, QMessageBox::Cancel},
};

} // namespace

Button QtPrompts::show(const Message &message)
{
    // Without a title of its own a box would show the executable's name.
    const QString title = message.title.isEmpty() ? texts::kProgramName.toString() : message.title;
    QMessageBox box(toQt(message.icon), title, displayText(message.text),
                    QMessageBox::NoButton, message.owner);
    QList<std::pair<QAbstractButton *, Button>> buttons;
    for (const Mapping &m : kStandard) {
        if (message.buttons.testFlag(m.ours))
            buttons.append({box.addButton(m.qt), m.ours});
        // "Tous" sits right after "Oui", as users expect.
        if (m.ours == Button::Yes && message.buttons.testFlag(Button::YesToAll))
            buttons.append({box.addButton(message.yesToAllCaption, QMessageBox::YesRole), Button::YesToAll});
    }
    // A default is set here only when the flags offer that button.
    for (const auto &[widget, ours] : buttons) {
        if (ours == message.defaultButton)
            box.setDefaultButton(qobject_cast<QPushButton *>(widget));
    }
    box.exec();
    for (const auto &[widget, ours] : buttons) {
        if (box.clickedButton() == widget)
            return ours;
    }
    // When no offered button was clicked, the answer is Cancel if Cancel was offered, else None.
    return message.buttons.testFlag(Button::Cancel) ? Button::Cancel : Button::None;
}

} // namespace odra

namespace odra {

std::optional<SaveFileChoice> QtPrompts::askSaveFile(const SaveFileRequest &request)
{
    QFileDialog dialog(request.owner, request.title, request.directory);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(request.filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // The filter index is -1 when the chosen filter is not in the request's list, for example when
    // no filters were given.
    return SaveFileChoice{dialog.selectedFiles().constFirst(),
                          int(request.filters.indexOf(dialog.selectedNameFilter()))};
}

} // namespace odra
