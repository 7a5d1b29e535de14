#include "outside/conseil/conseil.h"

#include "outside/conseil/advice_page.h"
#include "platform/environment.h"
#include "platform/main_program.h"

#include <QApplication>

namespace odra {

namespace {

// The program's main frame when it is there, else whatever window is active.
QWidget *pageOwner()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("mainFrame") && top->isVisible())
            return top;
    }
    return QApplication::activeWindow();
}

} // namespace

int Lance_Conseil(int advice, int addressCode, int days)
{
    const int shown = conseil::shownAdvice(advice, days, env().clock().today().toJulianDay());
    conseil::AdviceDialog page(conseil::advicePage(shown, isFormal(addressCode), days), pageOwner());
    page.exec();
    return conseil::nextAdvice(shown);
}

} // namespace odra
