#pragma once
// Message boxes and questions. Every library shows them through the Prompts
// of the environment: the program installs the Qt one, tests a scripted one.

#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace odra {

enum class Icon { None, Information, Warning, Stop, Question };

enum class Button : unsigned {
    None = 0,
    Ok = 1u << 0,
    Cancel = 1u << 1,
    Retry = 1u << 2,
    Yes = 1u << 3,
    No = 1u << 4,
    YesToAll = 1u << 5,
};
Q_DECLARE_FLAGS(Buttons, Button)
Q_DECLARE_OPERATORS_FOR_FLAGS(Buttons)

struct Message
{
    QString title;
    QString text; // as stored in the string table; "\r\n" line breaks allowed
    Icon icon = Icon::None;
    Buttons buttons = Button::Ok;
    Button defaultButton = Button::None;
    QString yesToAllCaption; // caption of Button::YesToAll when offered
    QWidget *owner = nullptr; // nullptr: a box without owner
};

// A question for the name of a file to write.
struct SaveFileRequest
{
    QString title;
    QStringList filters; // "Images PNG (*.png)" ...
    QString directory;
    QWidget *owner = nullptr;
};

struct SaveFileChoice
{
    QString path;        // as typed: no extension is added here
    int filter = -1;     // index in the request's filters; -1 when none was chosen
};

class Prompts
{
public:
    virtual ~Prompts() = default;
    // Shows the message and returns the button chosen (Cancel when closed).
    virtual Button show(const Message &message) = 0;
    // Asks for a file to write; nullopt when the user cancelled.
    virtual std::optional<SaveFileChoice> askSaveFile(const SaveFileRequest &request) = 0;

    // A message with only an OK button.
    void inform(const QString &title, const QString &text, Icon icon, QWidget *owner = nullptr);
};

// "\r\n" and lone "\r" of stored texts become plain line feeds for display.
QString displayText(const QString &stored);

} // namespace odra
