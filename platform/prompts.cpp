/*
 * inform builds a Message with the default single Ok button and no default button. displayText
 * first turns each "\r\n" into "\n", then any remaining lone "\r".
 */
#include "platform/prompts.h"

namespace odra {

void Prompts::inform(const QString &title, const QString &text, Icon icon, QWidget *owner)
{
    Message m;
    m.title = title;
    m.text = text;
    m.icon = icon;
    m.owner = owner;
    show(m);
}

QString displayText(const QString &stored)
{
    QString text = stored;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace odra
