#pragma once
// Qt's own texts (standard buttons, file dialogs) in French, like the rest
// of the program.

class QCoreApplication;

namespace odra {

// False when Qt's French translation is not installed; the program then
// goes on with Qt's English captions.
bool installFrenchTranslation(QCoreApplication &app);

} // namespace odra
