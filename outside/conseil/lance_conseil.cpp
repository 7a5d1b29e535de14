/*
 * Picks the piece by today's Julian day, shows the page modally over the main frame, and returns
 * the next index.
 */
#include "outside/conseil/conseil.h"

#include "outside/conseil/advice_page.h"
#include "platform/environment.h"
#include "platform/main_program.h"
#include "platform/widgets/window_placement.h"


namespace odra {

int Lance_Conseil(int advice, int addressCode, int days)
{
    const int shown = conseil::shownAdvice(advice, days, env().clock().today().toJulianDay());
    conseil::AdviceDialog page(conseil::advicePage(shown, isFormal(addressCode), isFemale(addressCode), days), mainFrameWindow());
    // The result of exec() is not consulted, so nextAdvice is returned however the page was
    // closed.
    page.exec();
    return conseil::nextAdvice(shown);
}

} // namespace odra
