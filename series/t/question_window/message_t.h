#pragma once
// Message_T: the series' own message window, a short text in light yellow on
// light blue, closed with its picture button. An announcement ("Nous allons
// ...") carries another picture than a reminder ("pas terminé").

#include <QDialog>

class QAbstractButton;

namespace odra {

class Message_T : public QDialog
{
    Q_OBJECT
public:
    enum class Kind { Reminder, Announcement };

    // text as stored ("\r\n" line breaks allowed). The dialog is "599", the
    // text edit "898", the button "899" (reminder) or "14897" (announcement).
    explicit Message_T(const QString &text, Kind kind = Kind::Reminder, QWidget *parent = nullptr);

    QString text() const;
    Kind kind() const { return m_kind; }
    QAbstractButton *button() const { return m_button; }

private:
    Kind m_kind;
    QAbstractButton *m_button = nullptr;
};

// Shows the message modally over parent and returns once it is closed.
void showMessageT(QWidget *parent, const QString &text, Message_T::Kind kind = Message_T::Kind::Reminder);

} // namespace odra
